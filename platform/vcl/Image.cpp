#include "platform/vcl/Image.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ClassRegistration.h"

TImage::TImage(TComponent* owner) : TControl(owner) {
    picture_.SetOnChange([this] { Changed(ViewChange::Glyph); });
    SetBounds(0, 0, 105, 105);
}

// The reference outlives later calls of Add, because a deque does not move its elements when it
// grows at the end; Clear ends it.
const TBitmap& TImageList::Images(int index) const {
    if (index < 0 || index >= Count()) throw EListError("Image index out of bounds (" + IntToStr(index) + ")");
    return images_[static_cast<std::size_t>(index)];
}

int TImageList::Add(const TBitmap& image) {
    // The bitmap is created in place and then filled by Assign, so the index returned is the old
    // count: 0 for the first image.
    images_.emplace_back();
    images_.back().Assign(image);
    return Count() - 1;
}

void RegisterImageClasses(ClassRegistry& registry) {
    registry.Register<TPicture>("TPicture")
        .Custom("Data",
                [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                    static_cast<TPicture&>(object).LoadFromResourceData(
                        std::string(value.bytes.begin(), value.bytes.end()));
                },
                {PropertyShape::Kind::Binary})
        .SubObject("Bitmap", &TPicture::Bitmap)
        // As for bitmaps, an embedded image named instead of its bytes.
        .Custom(
            "ResourceName",
            [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                static_cast<TPicture&>(object).Bitmap().LoadFromResourceName(value.AsString());
            },
            {PropertyShape::Kind::String});
    registry.Register<TImage, TControl>("TImage")
        .SubObject("Picture", &TImage::Picture)
        .Property("Stretch", &TImage::SetStretch)
        .Property("Center", &TImage::SetCenter)
        .Property("Proportional", &TImage::SetProportional)
        .Property("Transparent", &TImage::SetTransparent)
        .Ignored("IncrementalDisplay");
    registry.Register<TImageList, TComponent>("TImageList")
        .Property("Width", &TImageList::SetWidth)
        .Property("Height", &TImageList::SetHeight)
        .Custom(
            "Bitmap",
            [](TPersistent& object, const ResourceValue& value, const ResourceContext&) {
                static_cast<TImageList&>(object).SetResourceData(std::string(value.bytes.begin(), value.bytes.end()));
            },
            {PropertyShape::Kind::Binary})
        // Design-time placement of a non-visual component.
        .Ignored("Left")
        .Ignored("Top");
}
