/*
 * Renders the level reports twice, as JSON text and as an SVG chart, and returns both as strings
 * without writing a file. Both renderers judge each level through LevelReport::withinBand, so the
 * count in the JSON, the count in the chart's title and the dot colours agree. The chart maps
 * level and pass rate to pixels through two small functions, x and y, which the grid, band, curve
 * and dots share.
 */
#include "Report.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levelgen/TargetCurve.h"

namespace cc::playtest {

namespace {
// Keeps three decimals, so 0.98765 is written as 0.988.
double round3(double v) { return std::round(v * 1000) / 1000; }
}  // namespace

bool LevelReport::withinBand() const { return std::abs(stats.passRate - target) <= levels::kPassTolerance + 1e-9; }

std::string reportJson(const std::vector<LevelReport>& levels, const RunFacts& facts) {
    // The ordered variant writes keys in the order they are added here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json root;
    root["playouts_per_level"] = facts.playouts;
    root["threads"] = facts.threads;
    root["wall_seconds"] = round3(facts.wallSeconds);
    root["games_played"] = facts.games;
    // A run without a measured time reports a speed of 0 instead of dividing by zero. For example,
    // 12000 games in 60 s give 200 per second, or 20 per core with 10 threads.
    const double perSecond = facts.wallSeconds > 0 ? static_cast<double>(facts.games) / facts.wallSeconds : 0;
    root["playouts_per_second"] = round3(perSecond);
    root["playouts_per_second_per_core"] = round3(facts.threads > 0 ? perSecond / facts.threads : 0);
    root["tolerance"] = levels::kPassTolerance;
    root["notes"] = facts.notes;
    int within = 0;
    for (const LevelReport& l : levels) within += l.withinBand() ? 1 : 0;
    root["levels_within_band"] = within;
    root["levels_measured"] = levels.size();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelReport& l : levels) {
        const LevelStats& s = l.stats;
        nlohmann::ordered_json e;
        e["level"] = s.level;
        e["theme"] = l.theme;
        e["moves"] = l.moves;
        e["target_pass_rate"] = round3(l.target);
        e["pass_rate"] = round3(s.passRate);
        // Two numbers in braces become a JSON array, [low, high].
        e["ci95"] = {round3(s.interval.low), round3(s.interval.high)};
        e["within_band"] = l.withinBand();
        e["playouts"] = s.playouts;
        e["wins"] = s.wins;
        e["stuck"] = s.stuck;
        e["broken"] = s.broken;
        e["moves_used_mean"] = round3(s.meanMovesUsed);
        e["moves_used_median"] = s.medianMovesUsed;
        // Here each inner pair starts with a string, so the braces build an object instead of an
        // array. The keys depend on s.score holding its percentiles in this rising order.
        e["score_percentiles"] = {{"p10", s.score[0]}, {"p25", s.score[1]}, {"p50", s.score[2]}, {"p75", s.score[3]}, {"p90", s.score[4]}};
        e["star_scores"] = l.starScores;
        e["stars_reached"] = {{"0", s.stars[0]}, {"1", s.stars[1]}, {"2", s.stars[2]}, {"3", s.stars[3]}};
        list.push_back(std::move(e));
    }
    root["levels"] = std::move(list);
    // Indents by one space per depth and ends the text with a newline.
    return root.dump(1) + "\n";
}

std::string difficultySvg(const std::vector<LevelReport>& levels, const RunFacts& facts) {
    const int W = 1500, H = 560, left = 60, right = 20, top = 50, bottom = 60;
    // Starting at 1 keeps the axis valid for an empty list.
    int lastLevel = 1;
    for (const LevelReport& l : levels) lastLevel = std::max(lastLevel, l.stats.level);
    const double plotW = W - left - right, plotH = H - top - bottom;
    // Level 1 lands on the left edge and lastLevel on the right: with 101 levels, level 51 is at
    // 60 + 0.5 * 1420 = 770. The max avoids a division by zero when level 1 is the last.
    auto x = [&](double level) { return left + (level - 1) / std::max(1, lastLevel - 1) * plotW; };
    // SVG's y grows downwards, so the rate is flipped: 1 is at 50, 0 at 500, and 0.7 at 50 + 0.3 *
    // 450 = 185.
    auto y = [&](double rate) { return top + (1 - rate) * plotH; };
    std::ostringstream s;
    // snprintf cuts off whatever does not fit, which would leave broken markup, so a longer
    // template below needs a larger buffer.
    char buf[256];
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H << "\" viewBox=\"0 0 " << W << ' '
      << H << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    s << "<rect width=\"100%\" height=\"100%\" fill=\"#fffaf3\"/>\n";
    int within = 0;
    for (const LevelReport& l : levels) within += l.withinBand() ? 1 : 0;
    s << "<text x=\"" << left << "\" y=\"28\" font-size=\"18\" fill=\"#5a2a0c\">Cookie Cascade: bot pass rate by level ("
      << facts.playouts << " playouts each; " << within << " of " << levels.size()
      << " levels within 10 points of the target)</text>\n";
    // Grid and axes.
    for (int k = 0; k <= 10; ++k) {
        const double r = k / 10.0;
        std::snprintf(buf, sizeof buf, "<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#e8dccb\"/>"
                                       "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\" fill=\"#7a6a5a\">%d%%</text>\n",
                      left, W - right, y(r), y(r), left - 6, y(r) + 4, k * 10);
        s << buf;
    }
    for (int lv = 50; lv <= lastLevel; lv += 50) {
        std::snprintf(buf, sizeof buf, "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%d\" y2=\"%d\" stroke=\"#efe5d6\"/>"
                                       "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" fill=\"#7a6a5a\">%d</text>\n",
                      x(lv), x(lv), top, H - bottom, x(lv), H - bottom + 18, lv);
        s << buf;
    }
    s << "<text x=\"" << left + plotW / 2 << "\" y=\"" << H - 14 << "\" text-anchor=\"middle\" fill=\"#5a2a0c\">level</text>\n";
    // The target band and curve.
    std::ostringstream upper, lower, curve;
    for (int lv = 1; lv <= lastLevel; ++lv) {
        const double t = levels::targetPassRate(lv);
        // The band is clamped to 0..1 so it stays inside the plot: a target of 0.95 with tolerance
        // 0.1 stops at 1.
        std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x(lv), y(std::min(1.0, t + levels::kPassTolerance)));
        upper << buf;
        std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x(lv), y(t));
        curve << buf;
    }
    // The lower edge runs from right to left so that, appended to the upper edge, it closes one
    // ring. Running forwards, the outline would cross itself.
    for (int lv = lastLevel; lv >= 1; --lv) {
        std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x(lv), y(std::max(0.0, levels::targetPassRate(lv) - levels::kPassTolerance)));
        lower << buf;
    }
    // SVG paints in document order: the band goes first, then the curve, then the dots on top.
    s << "<polygon points=\"" << upper.str() << lower.str() << "\" fill=\"#f4d9a8\" opacity=\"0.6\"/>\n";
    s << "<polyline points=\"" << curve.str() << "\" fill=\"none\" stroke=\"#c0792a\" stroke-width=\"1.5\"/>\n";
    // Measured levels: the interval as a whisker, the rate as a dot (red when out of the band).
    for (const LevelReport& l : levels) {
        const LevelStats& st = l.stats;
        const char* colour = l.withinBand() ? "#2f7d4f" : "#d0342c";
        // Placed by level number and not by list position, so gaps in the measured levels show as
        // gaps.
        std::snprintf(buf, sizeof buf,
                      "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" opacity=\"0.5\"/>"
                      "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.2\" fill=\"%s\"><title>level %d: %.1f%% (target %.0f%%, %d moves)</title></circle>\n",
                      x(st.level), x(st.level), y(st.interval.low), y(st.interval.high), colour, x(st.level), y(st.passRate),
                      colour, st.level, st.passRate * 100, l.target * 100, l.moves);
        s << buf;
    }
    // Legend.
    s << "<g transform=\"translate(" << W - right - 330 << "," << top + 10 << ")\">"
      << "<rect width=\"320\" height=\"62\" fill=\"#fffaf3\" stroke=\"#e8dccb\"/>"
      << "<line x1=\"10\" x2=\"40\" y1=\"16\" y2=\"16\" stroke=\"#c0792a\" stroke-width=\"1.5\"/><text x=\"48\" y=\"20\">target pass rate "
         "(band: &#177;10 points)</text>"
      << "<circle cx=\"25\" cy=\"36\" r=\"3\" fill=\"#2f7d4f\"/><text x=\"48\" y=\"40\">measured, with its 95% Wilson interval</text>"
      << "<circle cx=\"25\" cy=\"52\" r=\"3\" fill=\"#d0342c\"/><text x=\"48\" y=\"56\">outside the band</text></g>\n";
    s << "</svg>\n";
    return s.str();
}

}  // namespace cc::playtest
