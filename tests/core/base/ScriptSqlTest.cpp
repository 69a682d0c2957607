/*
 * Checks that a script is cut into statements at its separator, with the text of each statement
 * left as it was.
 */
#include "core/base/ScriptSql.h"

#include <gtest/gtest.h>

namespace {


TEST(SeparaScript, SplitsAtTheSeparatorOnly)
{
    const QString s = SeparadorScript();
    ASSERT_EQ(s, " |#|@|*|");
    // Blank text after the last separator yields no item, but two separators in a row do yield an
    // empty one.
    const std::vector<std::pair<QString, QStringList>> casos = {
        {"", {""}},
        {"UPDATE A SET B = 1", {"UPDATE A SET B = 1"}},
        {"INSERT INTO A VALUES (1); " + s, {"INSERT INTO A VALUES (1); "}},
        {"INSERT INTO A VALUES (1); " + s + "\r\n", {"INSERT INTO A VALUES (1); "}},
        {"A; " + s + "B;" + s + "C", {"A; ", "B;", "C"}},
        {"A; " + s + s + "B; " + s, {"A; ", "", "B; "}},
        {"A; " + s + "   \r\n  ", {"A; "}},
    };
    for (const auto& [script, itens] : casos)
        EXPECT_EQ(SeparaScript(script), itens) << script.toStdString();
}

}  // namespace
