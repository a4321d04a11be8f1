/*
 * Runs a modal calendar dialog and converts between its day and a day count, both ways from the
 * same day zero, so a date accepted unchanged comes back as the same whole day.
 */
#include "platform/qt/DateChoice.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);

}  // namespace

bool ChooseDateOnCalendar(double& date, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("DateChoice");
    auto* calendar = new QCalendarWidget(&dialog);
    // The floor drops the time of day, also before day zero: 2.75 selects 1900-01-01 and -0.25
    // selects 1899-12-29.
    calendar->setSelectedDate(kDayZero.addDays(static_cast<qint64>(std::floor(date))));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    calendar->setFocus();
    if (dialog.exec() != QDialog::Accepted) return false;
    date = static_cast<double>(kDayZero.daysTo(calendar->selectedDate()));
    return true;
}
