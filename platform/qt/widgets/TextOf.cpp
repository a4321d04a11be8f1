/*
 * Turns a control's caption and alignment into the forms that Qt widgets take.
 */
#include "platform/qt/widgets/TextOf.h"

#include "platform/vcl/Label.h"

QString PlainCaption(const std::string& caption) {
    QString plain;
    const QString text = QString::fromStdString(caption);
    for (int i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps what follows, so "&&" leaves one; a mark at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

Qt::Alignment QtAlignment(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taRightJustify: return Qt::AlignRight;
        case TAlignment::taCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}
