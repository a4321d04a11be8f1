#pragma once

#include "platform/qt/widgets/ControlWidget.h"

// An image or a data-aware image: its picture, stretched or centred.
template <class Image>
class ImageWidget : public ControlWidget {
public:
    explicit ImageWidget(Image& image);

protected:
    void Show(ViewChange change) override;
};
