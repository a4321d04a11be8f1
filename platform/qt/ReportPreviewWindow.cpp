/*
 * Shows a report's prepared pages in a scrolling dialog with a toolbar for paging, zoom, printing
 * and export. The page index and the zoom live in the form, not in the window: toolbar and keys
 * write them there through ShowPage and SetZoom, and refresh then reads them back into the page
 * number, the zoom box and the size of the page view. Printing and exporting are handed to the
 * form. A static initialiser registers the window with the report engine.
 */
#include "platform/qt/ReportPreviewWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPagePainter.h"
#include "platform/report/ReportPreview.h"
#include "platform/vcl/Application.h"

namespace {

constexpr double kZoomStep = 1.25;
constexpr int kPageMargin = 12;  // pixels of grey around the page
constexpr double kFixedZooms[] = {0.5, 0.75, 1, 1.5, 2};
const char* const kPageWidth = "Ancho de página";
const char* const kWholePage = "Página completa";

// At 96 dpi and zoom 1, a millimetre is 96 / 25.4, about 3.78 pixels. The horizontal resolution
// serves both directions, which keeps the page's proportions.
double millimetresToPixels(const QWidget& widget, double zoom) { return widget.logicalDpiX() / 25.4 * zoom; }

}  // namespace

// The current page as the painter draws it, at the form's zoom, on paper white.
class ReportPreviewWindow::PageView : public QWidget {
public:
    explicit PageView(TReportPreviewForm& form) : form_(form) { setBackgroundRole(QPalette::Dark); }

    QSize sizeHint() const override {
        // CurrentPage is asked for only when there are pages; the painting and the zoom
        // calculations keep the same rule.
        if (form_.PageCount() == 0) return {};
        const double scale = millimetresToPixels(*this, form_.Zoom());
        const PreparedPage& page = form_.CurrentPage();
        // Rounded up so that no part of a pixel is cut off: 210 x 297 mm at 96 dpi and zoom 1
        // gives 794 x 1123, and 818 x 1147 with the margins.
        return QSize(static_cast<int>(std::ceil(page.width * scale)), static_cast<int>(std::ceil(page.height * scale))) +
               QSize(2 * kPageMargin, 2 * kPageMargin);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        if (form_.PageCount() == 0) return;
        // Taking the margins off sizeHint again gives the paper exactly the size that the view was
        // resized for.
        const QRect paper(QPoint(kPageMargin, kPageMargin), sizeHint() - QSize(2 * kPageMargin, 2 * kPageMargin));
        // The shadow must come before the paper, which covers all of it but a strip of 3 pixels at
        // the right and the bottom.
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 80));
        painter.fillRect(paper, Qt::white);
        painter.translate(paper.topLeft());
        pagePainter_.Draw(painter, form_.CurrentPage(), millimetresToPixels(*this, form_.Zoom()));
    }

private:
    TReportPreviewForm& form_;
    ReportPagePainter pagePainter_;
};

ReportPreviewWindow::ReportPreviewWindow(TReportPreviewForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle(QString::fromStdString(form.Caption()));
    setObjectName("ReportPreview");
    resize(form.ClientWidth(), form.ClientHeight());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    // The page number and the zoom box exist only when the form offers them, which is why refresh
    // tests both pointers.
    if (form.Offers(TPreviewButton::pbNavigator)) addNavigation(*bar);
    if (form.Offers(TPreviewButton::pbZoom)) addZoom(*bar);
    addOutputs(*bar);
    page_ = new PageView(form);
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the view here. It is not told to resize it, so the view
    // keeps the size that refresh sets and the scroll bars follow from that.
    scroll_->setWidget(page_);
    layout->addWidget(scroll_, 1);
    // Comes last because it uses the view and the toolbar widgets created above.
    refresh();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

void ReportPreviewWindow::addNavigation(QToolBar& bar) {
    bar.addAction("Primera", this, [this] { ShowPage(0); })->setObjectName("PrimeraPagina");
    // The step is not limited here: on the first page it passes -1 to the form's SetPageIndex, and
    // refresh shows the index that the form then reports.
    bar.addAction("Anterior", this, [this] { ShowPage(form_.PageIndex() - 1); })->setObjectName("PaginaAnterior");
    pageNumber_ = new QLabel(&bar);
    pageNumber_->setObjectName("NumeroDePagina");
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    bar.addWidget(pageNumber_);
    bar.addAction("Siguiente", this, [this] { ShowPage(form_.PageIndex() + 1); })->setObjectName("PaginaSiguiente");
    bar.addAction("Última", this, [this] { ShowPage(form_.PageCount() - 1); })->setObjectName("UltimaPagina");
    bar.addSeparator();
}

void ReportPreviewWindow::addZoom(QToolBar& bar) {
    bar.addAction("−", this, [this] { SetZoom(form_.Zoom() / kZoomStep); })->setObjectName("Alejar");
    zoomChoice_ = new QComboBox(&bar);
    zoomChoice_->setObjectName("Zoom");
    // The zoom travels as the item's data, which the handler below reads and refresh searches. The
    // two entries after the loop have no data and are recognised by their text, since their zoom
    // depends on the window's size.
    for (double zoom : kFixedZooms) zoomChoice_->addItem(QString("%1%").arg(std::lround(zoom * 100)), zoom);
    zoomChoice_->addItem(kPageWidth);
    zoomChoice_->addItem(kWholePage);
    // The activated signal comes from the user's choice only, so setCurrentIndex in refresh does
    // not start this handler again.
    connect(zoomChoice_, &QComboBox::activated, this, [this](int index) {
        const QString choice = zoomChoice_->itemText(index);
        if (choice == kPageWidth) SetZoom(PageWidthZoom());
        else if (choice == kWholePage) SetZoom(WholePageZoom());
        else SetZoom(zoomChoice_->itemData(index).toDouble());
    });
    bar.addWidget(zoomChoice_);
    bar.addAction("+", this, [this] { SetZoom(form_.Zoom() * kZoomStep); })->setObjectName("Acercar");
    bar.addSeparator();
}

void ReportPreviewWindow::addOutputs(QToolBar& bar) {
    if (form_.Offers(TPreviewButton::pbPrint))
        bar.addAction("Imprimir", this, [this] { DispatchToApplication(&form_, [this] { form_.PrintButton(); }); })
            ->setObjectName("Imprimir");
    // A form that offers export but has no filters gets no button, as its menu would be empty.
    if (form_.Offers(TPreviewButton::pbExport) && !form_.ExportFilters().empty()) {
        auto* button = new QToolButton(&bar);
        button->setObjectName("Exportar");
        button->setText("Exportar");
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        // The menu entries keep plain pointers to the filters, so these must live as long as the
        // window.
        for (TReportExportFilter* filter : form_.ExportFilters())
            menu->addAction(QString::fromStdString(filter->Description()), this, [this, filter] {
                DispatchToApplication(&form_, [this, filter] { form_.ExportButton(*filter); });
            });
        button->setMenu(menu);
        bar.addWidget(button);
    }
    bar.addAction("Cerrar", this, &QDialog::reject)->setObjectName("Cerrar");
}

void ReportPreviewWindow::ShowPage(int index) {
    form_.SetPageIndex(index);
    refresh();
}

void ReportPreviewWindow::SetZoom(double zoom) {
    form_.SetZoom(zoom);
    refresh();
}

// The zoom at which page and margins fill the viewport's width. The vertical bar's width is always
// taken off, so a bar that appears later does not cover the page. At 96 dpi, a viewport of 834
// pixels and a bar of 16 leave 794, a zoom of about 1 for 210 mm. Without pages the present zoom
// is returned, which changes nothing.
double ReportPreviewWindow::PageWidthZoom() const {
    if (form_.PageCount() == 0) return form_.Zoom();
    const double room = scroll_->viewport()->width() - 2 * kPageMargin - scroll_->verticalScrollBar()->sizeHint().width();
    return room / (form_.CurrentPage().width * millimetresToPixels(*page_, 1));
}

double ReportPreviewWindow::WholePageZoom() const {
    if (form_.PageCount() == 0) return form_.Zoom();
    const double height = (scroll_->viewport()->height() - 2 * kPageMargin) /
                          (form_.CurrentPage().height * millimetresToPixels(*page_, 1));
    // The smaller zoom wins, so that neither the width nor the height runs over.
    return std::min(PageWidthZoom(), height);
}

// Other keys must reach QDialog, or Escape would no longer close the window.
void ReportPreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown: ShowPage(form_.PageIndex() + 1); break;
        case Qt::Key_PageUp: ShowPage(form_.PageIndex() - 1); break;
        case Qt::Key_Home: ShowPage(0); break;
        case Qt::Key_End: ShowPage(form_.PageCount() - 1); break;
        default: QDialog::keyPressEvent(event); return;
    }
}

void ReportPreviewWindow::refresh() {
    // The form counts pages from 0 and the reader from 1.
    if (pageNumber_)
        pageNumber_->setText(QString("Página %1 de %2").arg(form_.PageIndex() + 1).arg(form_.PageCount()));
    if (zoomChoice_) {
        const int fixed = zoomChoice_->findData(form_.Zoom());
        // A zoom that is not in the list, such as 0.8, is written as "80%". The box takes free
        // text only while it is editable, so this must come before setEditText.
        zoomChoice_->setEditable(fixed < 0);
        if (fixed >= 0) zoomChoice_->setCurrentIndex(fixed);
        else zoomChoice_->setEditText(QString("%1%").arg(std::lround(form_.Zoom() * 100)));
    }
    page_->resize(page_->sizeHint());
    // A new page of the same size causes no resize, so the repaint has to be asked for.
    page_->update();
}

// False when there is no QApplication; a plain QCoreApplication does not count, since widgets
// cannot be shown with it.
bool ShowReportPreviewWindow(TReportPreviewForm& form) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    // The window keeps a reference to the form, which must therefore live until exec returns.
    ReportPreviewWindow window(form, QApplication::activeWindow());
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
    return true;
}

namespace {

// The report engine shows its previews in the window from the moment this library loads.
const bool installed = [] {
    // Runs during static initialisation, when there may be no QApplication yet;
    // ShowReportPreviewWindow therefore looks for one at each call.
    SetReportPreviewShower(ShowReportPreviewWindow);
    return true;
}();

}  // namespace
