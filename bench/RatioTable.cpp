/*
 * Collects one CPU time per benchmark while the runs are reported, then prints them as tables of
 * ratios and a list of limits met or not met. ReportRuns stores the times by name, and print finds
 * them again under names of the form kind/shape/size. Those strings are the only link between the
 * two, so a renamed benchmark shows up as not measured instead of failing. A missing time is
 * passed on as -1, which the printing helpers turn into a dash or words. print has to come after
 * the runs, since it reads only what was stored.
 */
#include "RatioTable.h"

#include <cstdio>

namespace {
// The sizes as they stand in benchmark names; kSizeLabels holds the printed form at the same
// index, and the loops in print count to 4, so all of these change together.
const char *const kSizes[] = {"1000", "10000", "100000", "1000000"};
const char *const kSizeLabels[] = {"1 k", "10 k", "100 k", "1 M"};
const char *const kShapes[] = {"paragraphs", "single"};

// key("click", "single", "1000") gives "click/single/1000".
std::string key(const char *kind, const char *shape, const char *size)
{
    return std::string(kind) + '/' + shape + '/' + size;
}

void cell(double v)
{
    if (v < 0)
        std::printf(" %10s", "-");
    else
        std::printf(" %10.3f", v);
}

// A divisor of zero or below covers both a missing time and one too small to divide by. Both
// branches print nine characters, which keeps the columns in line.
void ratioCell(double num, double den)
{
    if (num < 0 || den <= 0)
        std::printf(" %8s", "-");
    else
        std::printf(" %7.1fx", num / den);
}
} // namespace

void RatioTable::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        // The name without the suffixes the library adds for settings such as repetitions, so it
        // matches what print looks up.
        const std::string name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        // A median, once stored, is not overwritten by a single run. Looking up a new name inserts
        // false, so its first run gets through; without a median the latest run wins.
        if (!median && m_fromMedian[name])
            continue;
        // Every run is reported in milliseconds (Unit(kMillisecond)).
        m_ms[name] = run.GetAdjustedCPUTime();
        m_fromMedian[name] = median;
    }
}

double RatioTable::ms(const std::string &name) const
{
    const auto it = m_ms.find(name);
    return it == m_ms.end() ? -1 : it->second;
}

void RatioTable::print() const
{
    std::printf("\nFigures in ms of CPU time; \"x1k\" is the cost against the same case on 1 k units.\n");

    std::printf("\nOne key click (AddLetter + repaint) against the literal way (set the whole text again)\n");
    std::printf("%-11s %-6s %10s %8s %10s %8s %9s %10s %10s %8s\n", "shape", "size", "click", "x1k", "literal", "x1k",
                "lit/click", "paint only", "floor", "x floor");
    for (const char *shape : kShapes) {
        // The 1 k time is the base for every row of the shape, so the first row reads 1.0x when it
        // was measured.
        const double click1k = ms(key("click", shape, "1000"));
        const double literal1k = ms(key("click_literal", shape, "1000"));
        for (int i = 0; i < 4; ++i) {
            const double click = ms(key("click", shape, kSizes[i]));
            const double literal = ms(key("click_literal", shape, kSizes[i]));
            std::printf("%-11s %-6s", shape, kSizeLabels[i]);
            cell(click);
            ratioCell(click, click1k);
            cell(literal);
            ratioCell(literal, literal1k);
            // Here the click is the divisor: a click of 0.5 ms and a literal of 10 ms print 20.0x.
            // Against the floor, below, the click is on top.
            ratioCell(literal, click);
            cell(ms(key("repaint_only", shape, kSizes[i])));
            const double floor = ms(key("click_floor", shape, kSizes[i]));
            cell(floor);
            ratioCell(click, floor);
            std::printf("\n");
        }
    }

    std::printf("\nEdit keys at the end, and the display lines the translation buttons read\n");
    const char *const kinds[] = {"delete_back", "new_line", "docline_first", "docline_after_click",
                                 "lines_first", "lines_after_click"};
    std::printf("%-11s %-6s", "shape", "size");
    for (const char *kind : kinds)
        std::printf(" %20s", kind);
    std::printf("\n");
    for (const char *shape : kShapes) {
        for (int i = 0; i < 4; ++i) {
            std::printf("%-11s %-6s", shape, kSizeLabels[i]);
            for (const char *kind : kinds) {
                const double v = ms(key(kind, shape, kSizes[i]));
                const double base = ms(key(kind, shape, "1000"));
                // Both forms fill 21 characters. A time without its 1 k base is still shown, with
                // 0.0x beside it.
                if (v < 0)
                    std::printf(" %20s", "-");
                else
                    std::printf(" %11.3f (%5.1fx)", v, base > 0 ? v / base : 0.0);
            }
            std::printf("\n");
        }
    }

    // Each time covers a whole group of buttons, nine or three, and is divided for the cost of
    // one: 1.8 ms for nine is 0.2 ms a button. The line is left out unless both were measured.
    const double tr = ms("addresses/translation_x9/1000000");
    const double se = ms("addresses/search_x3/1000000");
    if (tr >= 0 && se >= 0)
        std::printf("\nWeb buttons on 1 M units in paragraphs: translation %.3f ms a button (9: %.3f), "
                    "search %.3f ms a button (3: %.3f)\n",
                    tr / 9, tr, se / 3, se);

    std::printf("\nThe bar\n");
    const double c1m = ms("click/paragraphs/1000000");
    const double c1k = ms("click/paragraphs/1000");
    const double s10k = ms("click/single/10000");
    const double d1m = ms("docline_after_click/paragraphs/1000000");
    // A value equal to the limit counts as met. The unit is only printed; value and limit must
    // already be in the same one.
    const auto line = [](const char *what, double value, const char *unit, double limit) {
        if (value < 0)
            std::printf("  %-48s %10s\n", what, "not measured");
        else
            std::printf("  %-48s %9.2f %-2s %s\n", what, value, unit, value <= limit ? "met" : "NOT met");
    };
    line("click on 1 M in paragraphs, under 2 ms", c1m, "ms", 2);
    // The -1 stands in when either time is missing or the base is zero, so the line says "not
    // measured". With 1.5 ms against 0.6 ms it is 2.5x, which is met.
    line("... within 3x of the click on 1 k", c1m >= 0 && c1k > 0 ? c1m / c1k : -1, "x", 3);
    line("click at the end of one 10 k paragraph, 16 ms", s10k, "ms", 16);
    line("docline after a click on 1 M, under 5 ms", d1m, "ms", 5);
    line("click at the end of one 1 M paragraph, one frame", ms("click/single/1000000"), "ms", 16);
    line("delete-back there, one frame", ms("delete_back/single/1000000"), "ms", 16);
    line("new line there, one frame", ms("new_line/single/1000000"), "ms", 16);
    line("docline after a click there, under 5 ms", ms("docline_after_click/single/1000000"), "ms", 5);
    std::printf("  growth of a click in one paragraph for each 10x in length (linear: 10x):");
    const char *const sizes[] = {"1000", "10000", "100000", "1000000"};
    for (int i = 1; i < 4; ++i) {
        // Each size is compared with the one before it, not with 1 k: 0.2 ms then 1.8 ms prints
        // 9.0x. A pair with a missing time is skipped.
        const double a = ms(key("click", "single", sizes[i - 1]));
        const double b = ms(key("click", "single", sizes[i]));
        if (a > 0 && b >= 0)
            std::printf(" %s->%s %.1fx", kSizeLabels[i - 1], kSizeLabels[i], b / a);
    }
    std::printf("\n");
}
