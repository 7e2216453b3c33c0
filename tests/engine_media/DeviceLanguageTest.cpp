/*
 * Checks how a two-letter language code is cut from a locale name, and that a --language argument
 * wins over the environment, which wins over the fallback "en".
 */
#include "engine/media/DeviceLanguage.h"

#include <cstdlib>
#include <gtest/gtest.h>

using engine::getDeviceLanguage;
using engine::languageOfLocale;

TEST(DeviceLanguage, TakesTheLanguageOfALocaleName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c :
         {Case{"pt_BR.UTF-8", "pt"}, Case{"de-DE", "de"}, Case{"FR", "fr"}, Case{"es", "es"},
          Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}, Case{"x", ""}}) {
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
    }
}

TEST(DeviceLanguage, TheCommandLineOverridesTheSystem) {
    // The variables stay set for the whole process, so each step below sets what it depends on.
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    setenv("LANG", "es_ES.UTF-8", 1);
    const char* spaced[] = {"game", "--language", "de"};
    EXPECT_EQ(getDeviceLanguage(3, spaced), "de");
    const char* joined[] = {"game", "--language=fr_FR"};
    EXPECT_EQ(getDeviceLanguage(2, joined), "fr");
    const char* none[] = {"game"};
    EXPECT_EQ(getDeviceLanguage(1, none), "es");

    // "C" names no language; with the other two variables cleared as well, nothing is left but the
    // fallback.
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "C", 1);
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    EXPECT_EQ(getDeviceLanguage(1, none), "en");
}
