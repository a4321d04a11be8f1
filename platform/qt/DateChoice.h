#pragma once

class QWidget;

// A calendar over `parent` offering `date` (days since 1899-12-30); true
// when a day was accepted (with OK, Enter or a double click): `date` is then
// that day at midnight.
bool ChooseDateOnCalendar(double& date, QWidget* parent);
