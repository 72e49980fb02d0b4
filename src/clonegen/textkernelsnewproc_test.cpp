/*
 * Checks the filling of a procedure template and the switch between scope words, each on a short
 * text with its exact result.
 */
#include "clonegen/textkernelsnewproc.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

TEST(CloneKernels, NewProcTemplate) {
    const std::string t = FillNewProcTemplate("Procedure ProcName()\r\n'Author:\r\n'Date:\r\nEnd "
                                              "Procedure",
                                              "Author:", " Ann   ", "Date:", "1/2/2027");
    // The user name is trimmed, both keys stay in front of their values, and the last line gains
    // the CR LF it lacked.
    EXPECT_EQ(t, "Sub ProcName()\r\n'Author: Ann\r\n'Date: 1/2/2027\r\nEnd Sub\r\n");
    EXPECT_EQ(FillNewProcTemplate("Procedure x", "", "Ann", "", "d"), "Sub x\r\n");
    const std::string pub = ApplyScope("Sub X()\r\nEnd Sub\r\n", "Public ", "Private ");
    EXPECT_EQ(pub, "Public Sub X()\r\nEnd Sub\r\n");
    // Feeding the public result back in shows that an existing scope is exchanged, not doubled.
    EXPECT_EQ(ApplyScope(pub, "Private ", "Public "), "Private Sub X()\r\nEnd Sub\r\n");
    // Without a kind word nothing is inserted, yet the other scope is still removed.
    EXPECT_EQ(ApplyScope("Public x\r\n", "Private ", "Public "), "x\r\n");
}

} // namespace
} // namespace clonegen
