#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class TReportPreviewForm;

// The report preview as a window: the prepared pages drawn by the report's
// page painter, one at a time, with the navigation (first, previous, page
// number, next, last), zoom (steps, page width, whole page), print and
// export buttons that the report's preview options offer. The preview form
// keeps the page and zoom; the buttons act through it, so printing asks the
// printer set-up and exporting the filter's save dialog as anywhere else.
class ReportPreviewWindow : public QDialog {
public:
    explicit ReportPreviewWindow(TReportPreviewForm& form, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    void ShowPage(int index);
    void SetZoom(double zoom);
    // The zoom at which the page's width, or the whole page, fits the window.
    double PageWidthZoom() const;
    double WholePageZoom() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class PageView;

    void addNavigation(class QToolBar& bar);
    void addZoom(QToolBar& bar);
    void addOutputs(QToolBar& bar);
    void refresh();

    TReportPreviewForm& form_;
    PageView* page_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QComboBox* zoomChoice_ = nullptr;
};

// Shows the preview in a ReportPreviewWindow while a Qt application runs;
// installed for the report engine when the Qt view's library loads.
bool ShowReportPreviewWindow(TReportPreviewForm& form);
