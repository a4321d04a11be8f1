#include "host/HostWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPixmap>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "host/ModuleLibrary.h"
#include "platform/qt/WidgetBinding.h"
#include "platform/qt/widgets/MenuWidgets.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Screen.h"

namespace {

// The screen's maximum size leaves this much of the area to the menu
// program (the resize export takes it off the area it is given): the room
// of the screen's own menu bar.
constexpr int kMenuRoomHeight = 18;
constexpr int kMenuRoomWidth = 2;

TForm* formOfWindow(std::uint32_t handle) {
    for (int i = 0; i < Screen()->FormCount(); ++i)
        if (Screen()->Forms(i)->Handle() == handle) return Screen()->Forms(i);
    return nullptr;
}

}  // namespace

HostWindow::HostWindow(const TForm& menu, ModuleLibrary& module) : module_(module), area_(new QWidget(this)) {
    setWindowTitle(QString::fromStdString(menu.Caption()));
    setCentralWidget(area_);
    area_->installEventFilter(this);
}

HostWindow::~HostWindow() {
    // The screen's widget belongs to the screen's view, not to this window.
    if (screenWidget_) screenWidget_->setParent(nullptr);
}

void HostWindow::ShowScreen(std::uint32_t screenHandle) {
    screen_ = formOfWindow(screenHandle);
    if (screen_) {
        resize(screen_->Width() + kMenuRoomWidth, screen_->Height() + menuRoom());
        screenWidget_ = WidgetOf(*screen_);
    }
    if (screenWidget_) {
        screenWidget_->setParent(area_, Qt::Widget);
        screenWidget_->move(0, 0);
        screenWidget_->show();
    }
    show();
    areaResized();
}

bool HostWindow::SaveScreenshot(const std::string& file) {
    QCoreApplication::processEvents();
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    return grab().save(QString::fromStdString(file), "PNG");
}

void HostWindow::closeEvent(QCloseEvent* event) {
    try {
        module_.Unload();
    } catch (const std::exception& error) {
        std::cout << "[error] " << error.what() << "\n";
    }
    screen_ = nullptr;
    event->accept();
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) areaResized();
    return QMainWindow::eventFilter(watched, event);
}

// The room the screen's menu bar takes above its client area: the module's
// allowance, or more where Qt draws the bar taller.
int HostWindow::menuRoom() const {
    const QMenuBar* bar = screen_ && screen_->Menu() ? QMenuBarOf(*screen_->Menu()) : nullptr;
    return std::max(kMenuRoomHeight, bar ? bar->sizeHint().height() : 0);
}

// A taller bar than the allowance takes its excess off the height passed,
// so that the whole screen fits in the area.
void HostWindow::areaResized() {
    if (!module_.Loaded() || !screen_) return;
    module_.Resize(area_->height() - (menuRoom() - kMenuRoomHeight), area_->width());
    if (screen_->Align() == TAlign::alClient) screen_->SetBounds(0, 0, area_->width(), area_->height());
}
