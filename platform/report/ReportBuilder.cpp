/*
 * Lays a report out into pages by walking the rows of the master band's dataset. Each row first
 * closes and opens the groups whose condition changed, then feeds the running aggregates, then
 * prints the master band. A band is rendered to objects with relative positions while its row is
 * current, and may then wait in pending_ (a kept-together group) or heldHeaders_ (a header without
 * its follower) before put gives it page coordinates at y_. Expressions call back into the same
 * object for fields, names and aggregates, so they see the row and page current at rendering.
 */
#include "platform/report/ReportBuilder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportMetrics.h"
#include "platform/report/ReportText.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A band as printed once: its height and its objects, placed relative to the band.
struct BandInstance {
    double height = 0;
    std::vector<PreparedObject> objects;
    bool groupHeader = false;  // never left alone at a page's foot
};

// Running totals of one aggregate call within the open group. Null values are left out before Add,
// so 4, null, 6 gives sum 10, count 2 and average 5.
struct Aggregate {
    double sum = 0;
    double count = 0;
    std::optional<double> min, max;

    void Add(double value) {
        sum += value;
        ++count;
        min = min ? std::min(*min, value) : value;
        max = max ? std::max(*max, value) : value;
    }

    // With nothing added, COUNT, AVG and the sum give 0 while MIN and MAX give null. A function
    // name not tested here gets the sum.
    Variant Value(const std::string& function) const {
        if (function == "COUNT") return count;
        if (function == "AVG") return count ? Variant(sum / count) : Variant(0.0);
        if (function == "MIN") return min ? Variant(*min) : Variant::Null();
        if (function == "MAX") return max ? Variant(*max) : Variant::Null();
        return sum;
    }
};

// Strips <b> <i> <u> and their closing tags; a tag anywhere styles the whole text.
void applyTags(PreparedObject& object) {
    for (auto [tag, style] : {std::pair{"b", &PreparedFont::bold}, std::pair{"i", &PreparedFont::italic},
                              std::pair{"u", &PreparedFont::underline}}) {
        const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
        // The search is case-sensitive, and a closing tag is removed only where its opening tag
        // occurs too.
        if (object.text.find(open) == std::string::npos) continue;
        object.font.*style = true;
        object.text = StringReplace(StringReplace(object.text, open, "", ReplaceFlags::All), close, "",
                                    ReplaceFlags::All);
    }
}

// Holds the state of one preparation and is also the context its expressions evaluate against. Run
// moves the pages out, so an instance serves for a single run.
class Builder : public ExpressionContext, public ReportText::Formatter {
public:
    explicit Builder(TReport& report) : report_(report), started_(Now()) {}

    std::vector<PreparedPage> Run() {
        for (TReportPage* page : report_.Pages()) buildPage(*page);
        // Finish waits until the last page definition is done, because several may read the same
        // dataset and the cached fields belong to the open datasets.
        for (TReportDBDataSet* dataSet : usedDataSets_) dataSet->Finish();
        return std::move(pages_);
    }

    Variant FieldValue(const ReportExpressionNode& field) override { return fieldOf(field).Value(); }

    std::string FieldText(const ReportExpressionNode& field) override {
        std::string text = fieldOf(field).DisplayText();
        TrimRightInPlace(text);
        return text;
    }

    // Built-in names are tested first, so a declared variable called DATE would not reach the
    // handler. PAGE# is the number of pages started when the text is evaluated.
    Variant NameValue(const std::string& name) override {
        if (SameText(name, "PAGE#")) return static_cast<int>(pages_.size());
        if (SameText(name, "LINE#")) return line_;
        // The cast drops the time of day: 45000.75 becomes 45000. Both DATE and TIME come from
        // started_, so they stay the same on all pages of a long run.
        if (SameText(name, "DATE")) return Variant::FromDate(static_cast<double>(static_cast<std::int64_t>(started_)));
        if (SameText(name, "TIME")) return TimeToStr(started_);
        if (!report_.IsVariable(name)) throw EReportError("Unknown variable '" + name + "'");
        Variant value;
        if (report_.OnGetValue()) report_.OnGetValue()(name, value);
        return value;
    }

    Variant AggregateValue(const ReportExpressionNode& call) override {
        // Entries are made when a group with a footer opens and are keyed by the call's node, so
        // two equal calls in different texts have separate totals. A call in another kind of band
        // has no entry and throws.
        auto found = aggregates_.find(&call);
        if (found == aggregates_.end()) throw EReportError(call.name + " is only known in a group footer");
        return found->second.Value(call.name);
    }

private:
    struct Group {
        TReportGroupHeader* header = nullptr;
        TReportGroupFooter* footer = nullptr;
        ReportExpression condition;
        Variant value;
    };

    // Items of a kept-together stretch waiting to be placed.
    struct Pending {
        enum class Kind { Band, Begin, End } kind;
        BandInstance band;
    };

    // Found once per preparation: datasets are opened at their first use and stay open.
    TField& fieldOf(const std::string& dataSet, const std::string& field) {
        const std::pair<std::string, std::string> key{dataSet, field};
        if (auto found = fields_.find(key); found != fields_.end()) return *found->second;
        TReportDBDataSet* source = report_.FindDataSet(dataSet);
        if (!source) throw EReportError("Unknown dataset '" + dataSet + "'");
        // The dataset must be open before its field is asked for.
        useDataSet(*source);
        return *fields_.emplace(key, &source->Field(field)).first->second;
    }

    // A field of a text's expression, by its node: the texts stay parsed for
    // the whole preparation, so each reference is looked up by name once.
    TField& fieldOf(const ReportExpressionNode& reference) {
        if (auto found = fieldsOfReferences_.find(&reference); found != fieldsOfReferences_.end())
            return *found->second;
        TField& field = fieldOf(reference.dataSet, reference.name);
        fieldsOfReferences_.emplace(&reference, &field);
        return field;
    }

    void useDataSet(TReportDBDataSet& dataSet) {
        if (std::find(usedDataSets_.begin(), usedDataSets_.end(), &dataSet) != usedDataSets_.end()) return;
        dataSet.Open();
        usedDataSets_.push_back(&dataSet);
    }

    // The parse is cached for more than speed: aggregates_ is keyed by the addresses of nodes
    // inside it, so a second parse of the same memo would find no totals.
    const ReportText& textOf(TReportMemo& memo) {
        auto found = texts_.find(&memo);
        if (found == texts_.end()) found = texts_.emplace(&memo, ReportText::Parse(memo.Text())).first;
        return found->second;
    }

    // A band's objects, found among the owner's components once per preparation.
    const std::vector<TReportView*>& objectsOf(TReportBand& band) {
        auto found = bandObjects_.find(&band);
        if (found == bandObjects_.end()) found = bandObjects_.emplace(&band, band.Objects()).first;
        return found->second;
    }

    // Null means the memo has no highlight condition, and its own colour stays.
    const ReportExpression* highlightOf(TReportMemo& memo) {
        if (memo.HighlightCondition().empty()) return nullptr;
        auto found = highlights_.find(&memo);
        if (found == highlights_.end())
            found = highlights_.emplace(&memo, ReportExpression::Parse(memo.HighlightCondition())).first;
        return &found->second;
    }

    // ---- page definitions and their bands ----

    void buildPage(TReportPage& page) {
        // The header and footer pointers are cleared because they would otherwise carry over from
        // the previous page definition. The first master band is used and later ones are ignored;
        // for page headers and footers the last one found counts.
        page_ = &page;
        pageHeader_ = pageFooter_ = nullptr;
        TReportMasterData* master = nullptr;
        std::vector<TReportGroupHeader*> headers;
        std::vector<TReportGroupFooter*> footers;
        for (TReportBand* band : page.Bands()) {
            if (auto* header = dynamic_cast<TReportGroupHeader*>(band)) headers.push_back(header);
            else if (auto* footer = dynamic_cast<TReportGroupFooter*>(band)) footers.push_back(footer);
            else if (auto* data = dynamic_cast<TReportMasterData*>(band); data && !master) master = data;
            else if (band->Kind() == TBandKind::PageHeader) pageHeader_ = band;
            else if (band->Kind() == TBandKind::PageFooter) pageFooter_ = band;
        }
        groups_ = makeGroups(headers, footers);
        // Comes after the bands are sorted out, since it prints the page header at once. A
        // definition without a master band still yields one page with its header and footer.
        startPage();
        if (master) printRows(*master);
        finishPage();
    }

    std::vector<Group> makeGroups(const std::vector<TReportGroupHeader*>& headers,
                                  const std::vector<TReportGroupFooter*>& footers) {
        std::vector<Group> groups;
        for (std::size_t i = 0; i < headers.size(); ++i) {
            Group group{headers[i], nullptr, ReportExpression::Parse(headers[i]->Condition()), Variant()};
            // Footers pair with headers innermost first.
            const std::size_t fromInside = headers.size() - 1 - i;
            // For headers H0, H1 and footers F0, F1 in page order, H0 gets F1 and H1 gets F0. With
            // F0 alone, the inner H1 gets it and H0 has no footer; surplus footers are not used.
            if (fromInside < footers.size()) group.footer = footers[fromInside];
            groups.push_back(std::move(group));
        }
        return groups;
    }

    void printRows(TReportMasterData& master) {
        TReportDBDataSet* source = master.DataSet();
        if (!source) throw EReportError("The band " + master.Name() + " has no dataset");
        useDataSet(*source);
        TDataSet& rows = *source->DataSet();
        std::vector<TReportCrossTab*> crossTabs = master.Children<TReportCrossTab>();
        // The walk is the report's own: the dataset's controls follow none of its rows.
        rows.DisableControls();
        // A destructor turns the controls back on, so this also happens when an expression or a
        // missing field throws in the middle of the walk.
        struct ControlsBack {
            TDataSet& rows;
            ~ControlsBack() { rows.EnableControls(); }
        } controlsBack{rows};
        bool first = true;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            // Groups change before accumulate runs, so the totals in a closing footer do not yet
            // include the row that begins the next group.
            printGroupChanges(first);
            first = false;
            ++line_;
            accumulate();
            if (!crossTabs.empty()) {
                // A cross-tab reads every row itself: the band prints once.
                for (TReportCrossTab* crossTab : crossTabs) printCrossTab(*crossTab);
                break;
            }
            place(render(master));
        }
        // The last row has no successor to close its groups, so they are closed here, from the
        // innermost to the outermost. An empty dataset leaves first true and prints no group
        // bands.
        if (!first) closeGroups(0);
    }

    // Finds the outermost group whose value differs from the previous row and reopens it with all
    // groups inside it. With two groups going from (A, 1) to (B, 1), changed is 0 and both reopen,
    // though the inner value is the same. If nothing changed, changed equals the group count and
    // neither loop does anything.
    void printGroupChanges(bool firstRow) {
        std::size_t changed = groups_.size();
        std::vector<Variant> values;
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            // Evaluated even after a change is found, since the reopened inner groups need their
            // new values too.
            values.push_back(groups_[i].condition.Evaluate(*this));
            if (changed == groups_.size() && (firstRow || !(values[i] == groups_[i].value))) changed = i;
        }
        if (!firstRow) closeGroups(changed);
        for (std::size_t i = changed; i < groups_.size(); ++i) {
            groups_[i].value = values[i];
            openGroup(groups_[i]);
        }
    }

    void openGroup(Group& group) {
        if (group.header->KeepTogether()) {
            // The marker goes in before the header is placed, so the header itself is part of the
            // kept stretch. A non-empty pending_ is what makes place collect bands from here on.
            pending_.push_back({Pending::Kind::Begin, {}});
            ++keptDepth_;
        }
        if (group.footer) resetAggregates(*group.footer);
        place(render(*group.header));
    }

    void closeGroups(std::size_t downTo) {
        // Runs from the inside out: with three groups and downTo 1 it closes group 2, then group
        // 1. The test compares before the decrement, which lets the unsigned index stop properly
        // at 0. The footer is placed before the end marker so that it stays with its group.
        for (std::size_t i = groups_.size(); i-- > downTo;) {
            if (groups_[i].footer) place(render(*groups_[i].footer));
            if (groups_[i].header->KeepTogether()) endKeptGroup();
        }
    }

    void resetAggregates(TReportGroupFooter& footer) {
        for (TReportView* view : objectsOf(footer)) {
            auto* memo = dynamic_cast<TReportMemo*>(view);
            if (!memo) continue;
            for (const ReportExpression& expression : textOf(*memo).Expressions())
                for (const ReportExpressionNode* call : expression.Aggregates()) restartAggregate(call);
        }
    }

    void restartAggregate(const ReportExpressionNode* call) {
        aggregates_[call] = Aggregate();
        // Groups reopen many times, and a call listed twice would add each row twice.
        if (std::find(openAggregates_.begin(), openAggregates_.end(), call) == openAggregates_.end())
            openAggregates_.push_back(call);
    }

    void accumulate() {
        for (const ReportExpressionNode* call : openAggregates_) {
            const Variant value = call->EvaluateArgument(*this);
            // A text value is added as 1, which lets COUNT work on text fields; nulls are not
            // counted.
            if (!value.IsNull()) aggregates_[call].Add(value.IsText() ? 1 : value.AsDouble());
        }
    }

    // ---- bands as printed ----

    BandInstance render(TReportBand& band) {
        BandInstance instance{band.Height(), {}, band.Kind() == TBandKind::GroupHeader};
        const std::vector<TReportView*>& views = objectsOf(band);
        instance.objects.reserve(views.size());
        // Keeps positions in instance.objects rather than in views, because views that are no
        // memo, picture or line produce no object and the two lists can differ.
        std::vector<std::pair<TReportMemo*, std::size_t>> stretching;
        for (TReportView* view : views) {
            if (auto* memo = dynamic_cast<TReportMemo*>(view)) {
                instance.objects.push_back(renderMemo(*memo));
                if (band.Stretched() && memo->StretchMode() != TStretchMode::smDontStretch)
                    stretching.push_back({memo, instance.objects.size() - 1});
            } else if (auto* picture = dynamic_cast<TReportPicture*>(view)) {
                instance.objects.push_back(renderPicture(*picture));
            } else if (auto* line = dynamic_cast<TReportLine*>(view)) {
                PreparedObject object = placed(*line, PreparedObject::Kind::Line);
                object.frameWidth = line->FrameWidth();
                instance.objects.push_back(object);
            }
        }
        // Has to wait until the band's objects are all there, since the final height depends on
        // the tallest of them.
        stretch(instance, stretching);
        return instance;
    }

    static PreparedObject placed(const TReportView& view, PreparedObject::Kind kind) {
        PreparedObject object;
        object.kind = kind;
        object.left = view.Left();
        object.top = view.Top();
        object.width = view.Width();
        object.height = view.Height();
        object.source = view.Name();
        return object;
    }

    PreparedObject renderMemo(TReportMemo& memo) {
        PreparedObject object = placed(memo, PreparedObject::Kind::Text);
        ReportText::Result result = textOf(memo).Evaluate(*this, *this, memo.DisplayFormat());
        object.text = std::move(result.text);
        object.number = result.number;
        object.displayFormat = memo.DisplayFormat();
        // Date is tested first because a date carries a number as well and would otherwise be
        // marked as a plain number.
        object.value = result.date ? PreparedObject::Value::Date
                       : result.number ? PreparedObject::Value::Number
                                       : PreparedObject::Value::Text;
        object.font = PreparedFontOf(memo.Font());
        // Comes after the font is copied, because the copy would overwrite the styles that the
        // tags switch on.
        if (memo.AllowHTMLTags()) applyTags(object);
        object.align = memo.HAlign();
        object.vAlign = memo.VAlign();
        object.fill = memo.Color();
        if (const ReportExpression* highlight = highlightOf(memo); highlight && highlight->IsTrue(*this))
            object.fill = memo.HighlightColor();
        object.frame = memo.Frame();
        object.frameWidth = memo.FrameWidth();
        return object;
    }

    PreparedObject renderPicture(TReportPicture& picture) {
        PreparedObject object = placed(picture, PreparedObject::Kind::Picture);
        object.scaling = picture.Scaling();
        // The field is found through the dataset's user name, so the dataset must be listed in the
        // report, or fieldOf throws. Without a dataset or field the object keeps an empty picture.
        if (picture.DataSet() && !picture.DataField().empty())
            object.picture = VarToStr(fieldOf(picture.DataSet()->UserName(), picture.DataField()).Value());
        return object;
    }

    // The band grows to its tallest text; smMaxHeight objects then reach its bottom.
    static void stretch(BandInstance& instance, const std::vector<std::pair<TReportMemo*, std::size_t>>& stretching) {
        for (const auto& [memo, index] : stretching) {
            PreparedObject& object = instance.objects[index];
            const double needed = ReportMetrics::TextHeight(object.text, object.font, object.width, object.align);
            object.height = std::max(object.height, needed);
            instance.height = std::max(instance.height, object.top + object.height);
        }
        // Needs a second pass because the band's height is known only after the first. In a band 5
        // high, a text at top 1 that needs 9 makes the band 10 high; an smMaxHeight text at top 2
        // then becomes 8 high.
        for (const auto& [memo, index] : stretching)
            if (memo->StretchMode() == TStretchMode::smMaxHeight)
                instance.objects[index].height = instance.height - instance.objects[index].top;
    }

    void printCrossTab(TReportCrossTab& crossTab) {
        const CrossTabLayout layout = crossTab.Build();
        // An empty band as high as the cross-tab's offset moves the first row down. The rows after
        // it are separate bands, so page breaks fall between rows and the offset is not repeated
        // on later pages.
        if (crossTab.Top() > 0) place({crossTab.Top(), {}});
        for (std::size_t at = 0; at < layout.rows.size(); ++at) {
            BandInstance row{layout.rowHeight, {}};
            for (const CrossTabCell& cell : layout.rows[at]) {
                row.objects.push_back(crossTabObject(crossTab, cell, layout.rowHeight));
                row.objects.back().heading = at < layout.headingRows;
            }
            place(std::move(row));
        }
    }

    static PreparedObject crossTabObject(const TReportCrossTab& crossTab, const CrossTabCell& cell, double height) {
        PreparedObject object;
        // The top stays 0 because each cross-tab row is a band of its own.
        object.left = crossTab.Left() + cell.left;
        object.width = cell.width;
        object.height = height;
        object.text = cell.text;
        object.number = cell.number;
        object.value = cell.number ? PreparedObject::Value::Number : PreparedObject::Value::Text;
        object.displayFormat = cell.number ? crossTab.CellFormat() : std::string();
        object.font = PreparedFontOf(crossTab.Font());
        object.font.bold = cell.bold;
        object.align = cell.align;
        object.fill = cell.fill;
        object.frame = cell.frame;
        object.source = crossTab.Name();
        return object;
    }

    // ---- pages ----

    double contentTop() const { return page_->TopMargin(); }
    // The lowest position body bands may reach, which is also where the page footer starts: paper
    // 297, bottom margin 10 and footer 8 give 279.
    double contentBottom() const {
        return page_->PaperHeight() - page_->BottomMargin() - (pageFooter_ ? pageFooter_->Height() : 0);
    }

    void startPage() {
        // Pages of one report hold about as many objects as the one before.
        const std::size_t expected = pages_.empty() ? 0 : pages_.back().objects.size();
        pages_.push_back({page_->PaperWidth(), page_->PaperHeight(), {}});
        pages_.back().objects.reserve(expected);
        y_ = contentTop();
        // The page header goes through put directly, since place could queue it behind a kept
        // group. The new page is already in pages_, so PAGE# in the header counts it.
        if (pageHeader_) put(pageBand(*pageHeader_));
        // Marks where the body starts. Elsewhere y_ > pageStart_ tells that the page already holds
        // body content and a page break would make a difference.
        pageStart_ = y_;
    }

    void finishPage() {
        if (!pageFooter_) return;
        // The footer sits at a fixed height, however far the body reached. It is rendered before
        // the next page is added, so its PAGE# is still that of this page.
        y_ = contentBottom();
        put(pageBand(*pageFooter_));
    }

    BandInstance pageBand(TReportBand& band) {
        BandInstance instance = render(band);
        for (PreparedObject& object : instance.objects) object.pageBand = true;
        return instance;
    }

    void newPage() {
        finishPage();
        startPage();
    }

    // Each band goes onto a page once: its objects move there.
    void put(BandInstance&& band) {
        std::vector<PreparedObject>& objects = pages_.back().objects;
        for (PreparedObject& object : band.objects) {
            object.left += page_->LeftMargin();
            object.top += y_;
            objects.push_back(std::move(object));
        }
        y_ += band.height;
    }

    void place(BandInstance band) {
        if (!pending_.empty()) {
            pending_.push_back({Pending::Kind::Band, std::move(band)});
            return;
        }
        placeNow(std::move(band));
    }

    // Group headers wait for the band that follows them (an inner header or
    // the first row), and go to a new page with it when they do not fit together.
    void placeNow(BandInstance&& band) {
        if (band.groupHeader) {
            heldHeaders_.push_back(std::move(band));
            return;
        }
        // The held headers count as part of the band: with the bottom at 279, y_ at 260, a header
        // of 8 and a row of 12, the end would be 280 and both move on. The 1e-9 keeps rounding in
        // the sums from pushing out a band that fits exactly. On a page with no body content yet,
        // a band that is too tall is placed anyway, since a new page would give no more room.
        if (y_ + heldHeight() + band.height > contentBottom() + 1e-9 && y_ > pageStart_) newPage();
        putHeldHeaders();
        put(std::move(band));
    }

    double heldHeight() const {
        double height = 0;
        for (const BandInstance& header : heldHeaders_) height += header.height;
        return height;
    }

    void putHeldHeaders() {
        for (BandInstance& header : heldHeaders_) put(std::move(header));
        heldHeaders_.clear();
    }

    void endKeptGroup() {
        pending_.push_back({Pending::Kind::End, {}});
        // Inner kept groups stay in the queue until the outermost one ends, as only then is the
        // whole height known.
        if (--keptDepth_ > 0) return;
        std::vector<Pending> stretch = std::move(pending_);
        // A moved-from vector has no guaranteed content, and place relies on pending_ being empty
        // outside kept groups.
        pending_.clear();
        flush(stretch, 0, stretch.size());
    }

    // Places items [begin, end) of a kept-together stretch that starts with
    // Begin and ends with End: on this page when it fits, else on a new page
    // when it fits there, else its parts one by one.
    void flush(std::vector<Pending>& items, std::size_t begin, std::size_t end) {
        double height = heldHeight();
        for (std::size_t i = begin; i < end; ++i)
            if (items[i].kind == Pending::Kind::Band) height += items[i].band.height;
        const bool fitsHere = y_ + height <= contentBottom() + 1e-9;
        // Takes the body start of the current page as that of the next. With a body from 20 to 279
        // and y_ at 200, a group 100 high does not fit here but would end at 120 on a new page, so
        // it moves; one 300 high fits neither and is split.
        const bool fitsOnNewPage = pageStart_ + height <= contentBottom() + 1e-9;
        if (!fitsHere && fitsOnNewPage && y_ > pageStart_) newPage();
        if (fitsHere || fitsOnNewPage) {
            // Here the group's own headers need no holding back, as the bands that follow them
            // land on the same page.
            putHeldHeaders();
            for (std::size_t i = begin; i < end; ++i)
                if (items[i].kind == Pending::Kind::Band) put(std::move(items[i].band));
            return;
        }
        // Skips the stretch's own Begin and End and places what lies between. Single bands go
        // through placeNow, which may hold a header back; a nested kept group gets its own attempt
        // to stay whole, with such a held header included in its height.
        for (std::size_t i = begin + 1; i + 1 < end; ++i) {
            if (items[i].kind == Pending::Kind::Band) {
                placeNow(std::move(items[i].band));
                continue;
            }
            const std::size_t close = matchingEnd(items, i);
            flush(items, i, close + 1);
            i = close;
        }
    }

    // Counts nesting depth from a Begin item. In Begin, Band, Begin, Band, End, End the match for
    // item 0 is 5 and for item 2 it is 4.
    static std::size_t matchingEnd(const std::vector<Pending>& items, std::size_t begin) {
        int depth = 0;
        for (std::size_t i = begin; i < items.size(); ++i) {
            if (items[i].kind == Pending::Kind::Begin) ++depth;
            if (items[i].kind == Pending::Kind::End && --depth == 0) return i;
        }
        return items.size() - 1;
    }

    TReport& report_;
    double started_;
    std::vector<PreparedPage> pages_;
    TReportPage* page_ = nullptr;
    TReportBand* pageHeader_ = nullptr;
    TReportBand* pageFooter_ = nullptr;
    std::vector<Group> groups_;
    std::vector<Pending> pending_;
    std::vector<BandInstance> heldHeaders_;
    // A std::map does not move its entries when others are added, so the references handed out by
    // textOf stay valid.
    std::map<const TReportMemo*, ReportText> texts_;
    std::map<const TReportBand*, std::vector<TReportView*>> bandObjects_;
    std::map<const TReportMemo*, ReportExpression> highlights_;
    std::map<const ReportExpressionNode*, Aggregate> aggregates_;
    // Calls that accumulate feeds on each row, in the order their groups first opened.
    std::vector<const ReportExpressionNode*> openAggregates_;
    std::vector<TReportDBDataSet*> usedDataSets_;
    std::map<std::pair<std::string, std::string>, TField*> fields_;
    std::unordered_map<const ReportExpressionNode*, TField*> fieldsOfReferences_;
    // Number of kept-together groups open now; the queue is placed when it returns to 0.
    int keptDepth_ = 0;
    // Vertical position on the current page where the next band goes, in millimetres from the
    // page's top edge.
    double y_ = 0;
    double pageStart_ = 0;
    // Rows read so far. It is not reset between page definitions, so LINE# runs on through the
    // report.
    int line_ = 0;
};

}  // namespace

std::vector<PreparedPage> BuildReportPages(TReport& report) { return Builder(report).Run(); }
