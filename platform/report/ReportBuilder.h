#pragma once

#include <vector>

#include "platform/report/PreparedReport.h"

class TReport;

// Lays out a report's pages from its datasets' rows (see DESIGN.md):
// groups by their conditions, the master band once per row, footers with
// their aggregates, page headers and footers on every page, groups kept
// together, cross-tabs as rows of cells.
std::vector<PreparedPage> BuildReportPages(TReport& report);
