/*
 * Shows the bytes of a field as a picture. The field control calls showField, which loads the
 * bitmap, and the picture's change handler then asks for a redraw.
 */
#include "platform/dbctrls/DBImage.h"

#include "platform/dbctrls/DbCtrlsRegistration.h"
#include "platform/vcl/ClassRegistration.h"
#include "platform/vcl/Clipboard.h"

// The second callback is empty because the control holds no edited value to write back.
TDBImage::TDBImage(TComponent* owner) : TDataFieldControl(owner, [this] { showField(); }, [] {}) {
    picture_.SetOnChange([this] { Changed(ViewChange::Glyph); });
    SetTabStop(true);
    SetBounds(0, 0, 105, 105);
}

void TDBImage::showField() {
    const TField* field = Field();
    const std::string bytes = field ? field->AsString() : std::string();
    try {
        if (bytes.empty()) picture_.Bitmap().Clear();
        else picture_.Bitmap().LoadFromBytes(bytes);
    } catch (const EInvalidGraphic&) {
        // Clears what an earlier record left, so bytes that are no picture do not appear under the
        // previous image. Other exceptions pass through.
        picture_.Bitmap().Clear();
    }
}

void TDBImage::CopyToClipboard() const {
    Clipboard()->Assign(picture_);
}

void RegisterDBImageClasses(ClassRegistry& registry) {
    registry.Register<TDBImage, TWinControl>("TDBImage")
        .Reference("DataSource", &TDBImage::SetDataSource)
        .Property("DataField", &TDBImage::SetDataField)
        .Property("ReadOnly", &TDBImage::SetReadOnly)
        .Property("Stretch", &TDBImage::SetStretch)
        .Property("Center", &TDBImage::SetCenter);
}
