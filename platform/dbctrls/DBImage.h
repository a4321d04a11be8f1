#pragma once

#include <string>

#include "platform/dbctrls/DataFieldControl.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/WinControl.h"

// Shows the picture kept in a blob field (the bytes of a BMP or PNG file);
// it does not change the field. A value that is no picture shows as an
// empty one. The control takes the focus, so the clipboard copy of a form
// can find it as its active control.
class TDBImage : public TDataFieldControl<TWinControl> {
public:
    explicit TDBImage(TComponent* owner);
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool readOnly) {
        if (readOnly == link_.ReadOnly()) return;
        link_.SetReadOnly(readOnly);
        Changed(ViewChange::ReadOnly);
    }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { UpdateProperty(stretch_, stretch, ViewChange::Glyph); }
    bool Center() const { return center_; }
    void SetCenter(bool center) { UpdateProperty(center_, center, ViewChange::Glyph); }

    TPicture& Picture() { return picture_; }
    void CopyToClipboard() const;

private:
    void showField();

    TPicture picture_;
    bool stretch_ = false;
    bool center_ = true;
};
