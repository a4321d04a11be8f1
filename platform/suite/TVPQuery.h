#pragma once

#include "platform/suite/ComponentReference.h"
#include "platform/suite/SDCOMConnection.h"
#include "platform/vcl/Buttons.h"

// The suite's query button: a glyph and the connection its queries would
// run on. The module gives it only those; its click runs OnClick.
class TVPQuery : public TSpeedButton {
public:
    explicit TVPQuery(TComponent* owner);

    TDCOMConnection* Servidor() const { return servidor_.Get(); }
    void SetServidor(TDCOMConnection* connection) { servidor_.Set(*this, connection); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    ComponentReference<TDCOMConnection> servidor_;
};
