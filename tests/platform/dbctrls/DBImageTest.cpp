/*
 * Checks that a data-bound image shows the picture in the current record's blob field, can copy it
 * to the clipboard, and ends up with an empty bitmap once the dataset moves to a record whose blob
 * is not a picture.
 */
#include "platform/dbctrls/DBImage.h"

#include "platform/vcl/Clipboard.h"
#include "tests/platform/dbctrls/DbCtrlsFixture.h"

namespace {

// A 24-bit BMP file of 1 by 1 pixel.
std::string OnePixelBitmap() {
    // 58 bytes are the 14-byte file header, the 40-byte info header and one pixel row of 3 bytes
    // padded to 4, so the pixels start at offset 54.
    std::string file(58, '\0');
    auto put32 = [&file](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 58);
    put32(10, 54);
    put32(14, 40);
    put32(18, 1);
    put32(22, 1);
    file[26] = 1;
    file[28] = 24;
    return file;
}

TEST(DBImageTest, ShowsTheBlobsPictureAndCopiesIt) {
    TComponent owner(nullptr);
    auto* dataSet = new MemoryDataSet(&owner);
    dataSet->source = RowSet{{{"PIC", TFieldType::ftBlob, 0, false}},
                             {{Variant(OnePixelBitmap())}, {Variant("not a picture")}}};
    auto* source = new TDataSource(&owner);
    source->SetDataSet(dataSet);
    auto* image = new TDBImage(&owner);
    image->SetDataSource(source);
    image->SetDataField("PIC");
    dataSet->Open();

    EXPECT_EQ(image->Picture().Width(), 1);
    image->CopyToClipboard();
    EXPECT_TRUE(Clipboard()->HasPicture());
    dataSet->Next();
    EXPECT_TRUE(image->Picture().Bitmap().Empty());
}

}  // namespace
