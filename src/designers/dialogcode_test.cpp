/*
 * Pins the exact output of the dialog code generator: the size of each flag list, how constants
 * are cut out of the items and read as hexadecimal, and the statements generated for each type.
 * The tests work on plain strings and values, with no window or shared state. Generated text is
 * compared character for character, so line ends, quoting and statement order are all part of the
 * contract.
 */
#include "designers/dialogcode.h"

#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace {

using namespace designers;

TEST(DialogCodeTest, ItemListsPerType) {
    EXPECT_EQ(DialogFlagItems(kOpenFile).size(), 13u);
    EXPECT_EQ(DialogFlagItems(kSaveAs), DialogFlagItems(kOpenFile));
    EXPECT_EQ(DialogFlagItems(kColor).size(), 4u);
    EXPECT_EQ(DialogFlagItems(kFont).size(), 20u);
    EXPECT_EQ(DialogFlagItems(kPrinter).size(), 16u);
    EXPECT_EQ(DialogFlagItems(kHelp).size(), 12u);
    EXPECT_TRUE(DialogFlagItems(kNoDialog).empty());
    EXPECT_EQ(DialogFilters().size(), 10u);
}

TEST(DialogCodeTest, ConstantPartsAndValues) {
    struct Case {
        const char* item;
        const char* constant;
        std::int32_t value;
    };
    // The second row separates text from value: the constant part keeps the whole Or chain, but
    // only its leading &H8000& is read, giving 32768. The hexadecimal digits may or may not end in
    // "&".
    const Case cases[] = {
        {"OFN_READONLY = &H1&", "&H1&", 1},
        {"CF_WYSIWYG = &H8000& Or &H1& Or &H1&", "&H8000& Or &H1& Or &H1&", 32768},
        {"CF_NOSIZESEL = &H200000", "&H200000", 0x200000},
        {"PD_ALLPAGES = &H0&", "&H0&", 0},
        {"HELP_PARTIALKEY = &H105", "&H105", 0x105},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagItemConstant(c.item), c.constant);
        EXPECT_EQ(FlagItemValue(c.item), c.value) << c.item;
    }
    // An item without "&" has an empty constant part, and asking for its value is an error rather
    // than 0.
    EXPECT_THROW(FlagItemValue("NO_CONSTANT"), vbrt::VbError);
}

TEST(DialogCodeTest, FlagsJoinInListOrderAndTestWithTheValueTheCodeSets) {
    const std::vector<std::string> both = {"CF_SCREENFONTS = &H1&", "CF_BOTH = &H3&"};
    EXPECT_EQ(FlagsText(both), "&H1& Or &H3&");
    EXPECT_EQ(FlagsValue(both), 3); // &H1& Or &H3&, never a printer-fonts 4
    // Every constant in the chains counts here, combined bit by bit: &H8000& Or &H1& Or &H1& Or
    // &H4& is 0x8005.
    EXPECT_EQ(FlagsValue({"CF_WYSIWYG = &H8000& Or &H1& Or &H1&", "CF_SHOWHELP = &H4&"}), 0x8005);
    EXPECT_EQ(FlagsValue({"OFN_READONLY = &H1&", "OFN_OVERWRITEPROMPT = &H2&"}), 3);
    EXPECT_EQ(FlagsText({}), "");
    EXPECT_EQ(FlagsValue({}), 0);
}

TEST(DialogCodeTest, CodeOfEachType) {
    struct Case {
        int type;
        const char* flags;
        const char* code;
    };
    // Empty flags leave out the Flags line, except for kFont, which falls back to &H1& Or &H2&.
    // Quotes in the filter are doubled for the Basic literal, and kHelp puts the caption into
    // App.HelpFile.
    const Case cases[] = {
        {kOpenFile, "",
         "Dim strFileName As String\r\n"
         "Me.CommonDialog1.DialogTitle = \"Cap\"\r\n"
         "Me.CommonDialog1.Filename = \"\"\r\n"
         "Me.CommonDialog1.Filter = \"F \"\"q\"\"\"\r\n"
         "Me.CommonDialog1.Action = 1\r\n"
         "' If the user Canceled, Filename = \"\"\r\n"
         "strFileName = Me.CommonDialog1.Filename\r\n"},
        {kSaveAs, "&H2&",
         "Me.CommonDialog1.DialogTitle = \"Cap\"\r\n"
         "Me.CommonDialog1.Filename = \"\"\r\n"
         "Me.CommonDialog1.Filter = \"F \"\"q\"\"\"\r\n"
         "Me.CommonDialog1.Flags = &H2&\r\n"
         "Me.CommonDialog1.Action = 2\r\n"},
        {kColor, "", "Me.CommonDialog1.DialogTitle = \"Cap\"\r\nMe.CommonDialog1.Action = 3\r\n"},
        {kFont, "",
         "Me.CommonDialog1.DialogTitle = \"Cap\"\r\n"
         "Me.CommonDialog1.Flags = &H1& Or &H2&\r\n"
         "Me.CommonDialog1.Action = 4\r\n"},
        {kPrinter, "&H0&",
         "Dim intCancelPrnt As Integer\r\n"
         "intCancelPrnt = False\r\n"
         "Me.CommonDialog1.DialogTitle = \"Cap\"\r\n"
         "Me.CommonDialog1.Max = 32767\r\n"
         "Me.CommonDialog1.Min = 1\r\n"
         "Me.CommonDialog1.CancelError = True\r\n"
         "On Error Resume Next\r\n"
         "Me.CommonDialog1.Flags = &H0&\r\n"
         "Me.CommonDialog1.Action = 5\r\n"
         "intCancelPrnt = IIf(Err = 32755, True, False)\r\n"
         "On Error GoTo 0\r\n"},
        {kHelp, "", "App.HelpFile = \"Cap\"\r\nMe.CommonDialog1.Action = 6\r\n"},
        {kNoDialog, "&H1&", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogCode(c.type, "Cap", "F \"q\"", c.flags), c.code) << c.type;
    }
}

} // namespace
