#include "platform/dbctrls/DataControlLink.h"

#include "platform/db/DataSet.h"
#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/rtl/ClassRegistry.h"

bool TDataControlLink::CanModify() const {
    return Active() && !readOnly_ && !DataSet()->ReadOnly();
}

// Every control of this part uses a data link, so this source is linked
// into each program that uses one.
VORLIX_REGISTER_CLASSES(DbCtrls) {
    RegisterDBEditClasses(registry);
    RegisterDBRadioGroupClasses(registry);
    RegisterDBImageClasses(registry);
    RegisterDBNavigatorClasses(registry);
    RegisterDBGridClasses(registry);
}
