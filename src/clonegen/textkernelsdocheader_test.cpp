/*
 * Checks the documentation header as whole output text: where comments, parameters and return type
 * land, and what stays put when a keyword or the procedure itself is absent.
 */
#include "clonegen/textkernelsdocheader.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

const char* const kDocTemplate = "'ProcName\r\n"
                                 "'Author: |\r\n"
                                 "'Purpose:\r\n"
                                 "'Parameters:\r\n"
                                 "'Returns:\r\n";

DocKeywords Keys() {
    return {"Copyright:", "Created:", "Author:", "Purpose:", "Parameters:", "Returns:"};
}

TEST(CloneKernels, DocHeader) {
    // Company, user and date, in field order. The blanks after the name are not trimmed: two of
    // them and one from the template precede the bar in the result.
    const DocValues values{"Acme  ", "Ann  ", "1/2/2027"};
    const std::string source = "' before\r\n"
                               "\r\n"
                               "Function F(x As Integer, ByVal s As String) As Long\r\n"
                               "'* first note\r\n"
                               "'******\r\n"
                               "  ' second\r\n"
                               "\r\n"
                               "  F = 1\r\n"
                               "End Function\r\n";
    // The comment above the header moves under Purpose with the two below it, while the star row
    // vanishes. The bullets replace both comment styles, with or without a star.
    EXPECT_EQ(BuildDocHeader(source, kDocTemplate, Keys(), values),
              "\r\n"
              "Function F(x As Integer, ByVal s As String) As Long\r\n"
              "'F\r\n"
              "'Author: Ann   |\r\n"
              "'Purpose: \r\n'*   before\r\n'*   first note\r\n'*   second\r\n"
              "'Parameters: \r\n'*   x As Integer\r\n'*   ByVal s As String\r\n"
              "'Returns: Long\r\n"
              "\r\n"
              "  F = 1\r\n"
              "End Function\r\n");
    // The header by the language's rules; parameters whole, with brackets, passing words,
    // defaults and types; the function's own type returned.
    EXPECT_EQ(BuildDocHeader("' Sub Sum is obsolete\r\n"
                             "Private Function Sum(arr() As Integer, ByVal n As Long, _\r\n"
                             "    Optional s As String = \"a, b\", ParamArray v()) As Double\r\n"
                             "  Sum = n\r\n",
                             kDocTemplate, Keys(), values),
              "Private Function Sum(arr() As Integer, ByVal n As Long, _\r\n"
              "    Optional s As String = \"a, b\", ParamArray v()) As Double\r\n"
              "'Sum\r\n"
              "'Author: Ann   |\r\n"
              "'Purpose: \r\n'*   Sub Sum is obsolete\r\n"
              "'Parameters: \r\n'*   arr() As Integer\r\n'*   ByVal n As Long\r\n"
              "'*   Optional s As String = \"a, b\"\r\n'*   ParamArray v()\r\n"
              "'Returns: Double\r\n"
              "  Sum = n\r\n");
    // No parameters still gives one empty bullet, but with no comments Purpose gains nothing, not
    // even a trailing blank.
    EXPECT_EQ(BuildDocHeader("Sub G()\r\nEnd Sub\r\n", kDocTemplate, Keys(), values),
              "Sub G()\r\n'G\r\n'Author: Ann   |\r\n'Purpose:\r\n'Parameters: \r\n'*   \r\n"
              "'Returns:\r\nEnd Sub\r\n");
    DocKeywords noParams = Keys();
    // This also switches off the return type, so Returns stays bare for a function that returns a
    // Long.
    noParams.parameters = "";
    noParams.author = "";
    EXPECT_EQ(
        BuildDocHeader("Function H(a) As Long\r\nEnd Function\r\n", kDocTemplate, noParams, values),
        "Function H(a) As Long\r\n'H\r\n'Author: |\r\n'Purpose:\r\n'Parameters:\r\n'Returns:\r\n"
        "End Function\r\n");
}

TEST(CloneKernels, DocHeaderKeepsCommentsWithoutAPlace) {
    DocKeywords keys = Keys();
    // The keyword does not occur in the template, so both comments stay in the code, above and
    // below the inserted line.
    keys.purpose = "Nowhere:";
    EXPECT_EQ(BuildDocHeader("' note\r\nSub G()\r\n' inner\r\nx\r\n", "'ProcName\r\n", keys, {}),
              "' note\r\nSub G()\r\n'G\r\n' inner\r\nx\r\n");
    // Text without a procedure header comes back as it was, with no template added.
    EXPECT_EQ(BuildDocHeader("' only\r\n\r\nx = 1\r\n", kDocTemplate, Keys(), {}),
              "' only\r\n\r\nx = 1\r\n");
}

} // namespace
} // namespace clonegen
