#include "platform/rtl/FormatSettings.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <cstdlib>

namespace {

// The locale the process runs under, by the usual precedence of the
// environment, as an ICU name ("es_ES.UTF-8@euro" gives "es_ES").
std::string processLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string name(value);
        name = name.substr(0, name.find_first_of(".@"));
        if (name == "C" || name == "POSIX") return "en";
        return name;
    }
    return "en";
}

template <std::size_t N>
void copyNames(std::array<std::string, N>& target, const icu::UnicodeString* names, int32_t count, int32_t first) {
    for (std::size_t i = 0; i < N && first + static_cast<int32_t>(i) < count; ++i) {
        target[i].clear();
        names[first + static_cast<int32_t>(i)].toUTF8String(target[i]);
    }
}

// Month and day names of `locale`; false when ICU has no data for its language.
bool loadNames(TFormatSettings& settings, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return false;
    const icu::Locale actual = symbols.getLocale(ULOC_ACTUAL_LOCALE, status);
    // ICU answers a language it lacks with its default locale's data, which
    // is whatever locale the process first used: that counts as no data.
    if (U_FAILURE(status) || std::string(actual.getLanguage()) != locale.getLanguage()) return false;

    using Symbols = icu::DateFormatSymbols;
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    copyNames(settings.LongMonthNames, names, count, 0);
    names = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copyNames(settings.ShortMonthNames, names, count, 0);
    // ICU's weekday arrays start with an empty entry at index 0; Sunday is 1.
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
    copyNames(settings.LongDayNames, names, count, 1);
    names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copyNames(settings.ShortDayNames, names, count, 1);
    return true;
}

TFormatSettings makeDefaultSettings() {
    TFormatSettings settings;
    LoadLocaleNames(settings);
    return settings;
}

}  // namespace

TFormatSettings& FormatSettings() {
    static TFormatSettings settings = makeDefaultSettings();
    return settings;
}

bool LoadLanguageNames(TFormatSettings& settings, const std::string& language) {
    return loadNames(settings, icu::Locale(language.c_str()));
}

void LoadLocaleNames(TFormatSettings& settings) {
    if (!loadNames(settings, icu::Locale(processLocaleName().c_str()))) loadNames(settings, icu::Locale::getEnglish());
}
