// The calx command line: evaluation output, validation, usage errors, batch.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// input becomes standard input, which only --batch reads.
Outcome run(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = run_command_line(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, PrintsTheLinesOfTheSaveFile)
{
    // Without --save the lines of the Save file go to standard output, ending in '\n' where the
    // file has CR LF.
    const Outcome r = run({"calx04", "re=0.5"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "COMPLEX GAMMA FUNCTION G(z)\n"
              "   Re(z) = 0.5\n"
              "   Im(z) = 0\n"
              "   Re(G(z)) = 1.772454E+00\n"
              "   Im(G(z)) = 0E+00\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, ChoiceExactNamesAndShortWord)
{
    // "gamma" names calx04, and the box labels "Re(z)" and "Im(z)" are accepted as well as re and
    // im; G(1,1) = e^-1 = 0.3678794.
    const Outcome r = run({"gamma", "--choice", "1", "p=1", "Re(z)=1", "Im(z)=0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "INCOMPLETE COMPLEX GAMMA FUNCTION G(p,z)\n"
              "   p = 1\n"
              "   Re(z) = 1\n"
              "   Im(z) = 0\n"
              "   Re(G(p,z)) = 3.678794E-01\n"
              "   Im(G(p,z)) = 0E+00\n");
}

TEST(CommandLine, JapaneseTexts)
{
    // Standard output carries the title in UTF-8, unlike the Shift JIS of saved files; G(1000) =
    // 999!, about 4.023873E+2564, is far beyond a double's range, so the text cannot come from a
    // double.
    const Outcome r = run({"calx04", "re=1000", "--lang", "ja"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "複素ガンマ関数 G(z)");
    EXPECT_NE(r.out.find("   Re(G(z)) = 4.023873E+2564\n"), std::string::npos);
}

TEST(CommandLine, InputChecksGoToStandardErrorWithStatus2)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // 1e-5000 would be zero as a double and 3e-320 a subnormal below 1E-307, so both get the
    // magnitude message instead of a range check.
    const Case cases[] = {
        {{"calx04"}, "No numerical value in the Editbox (Re(z):)!\n"},
        {{"calx04", "re=0"}, "The numerical value of Re(z) : 0 < Re(z) <= 1000\n"},
        {{"calx04", "re=1", "im=-501"}, "The numerical value of Im(z) : -500 <= Im(z) <= 500\n"},
        {{"calx04", "--choice", "1", "re=1"}, "No numerical value in the Editbox (p:)!\n"},
        {{"calx04", "--choice", "1", "re=1", "p=-1"}, "The numerical value of p : 0 <= p <= 10000\n"},
        {{"calx04", "re=", "im=1e9"}, "No numerical value in the Editbox (Re(z):)!\n"},
        {{"bessel", "v=1", "re=1e-5000", "im=0"},
         "The numerical value of Re(z) : nonzero magnitudes from 1E-307 up are supported\n"},
        {{"calx04", "--choice", "1", "re=1", "p=3e-320"},
         "The numerical value of p : nonzero magnitudes from 1E-307 up are supported\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, MalformedCommandLinesComputeNothing)
{
    const std::vector<std::string> cases[] = {
        {},
        {"calx99", "re=1"},
        {"calx04", "zz=1"},
        {"calx04", "re=abc"},
        {"calx04", "re=1x"},
        {"calx04", "re=inf"},
        {"calx04", "re=nan"},
        {"calx04", "re=0x10"},
        {"calx04", "re"},
        {"calx04", "re=1", "--choice"},
        {"calx04", "re=1", "--choice", "2"},
        {"calx04", "re=1", "--frobnicate"},
        {"calx04", "re=1", "--lang", "fr"},
        {"calx04", "re=1", "p=3"},
        {"list", "extra"},
    };
    // Every case must be refused with exit status 2 and a "calx: " message; this covers p given
    // without --choice 1, inf and nan, hexadecimal text, and list with an extra argument.
    for (const auto& args : cases) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args.back());
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("calx: "), std::string::npos) << r.err;
    }
}

TEST(CommandLine, ListNamesEveryInput)
{
    const Outcome r = run({"list"});
    EXPECT_EQ(r.status, 0);
    // list shows each calculator, each input's range, and which inputs only apply to --choice 1.
    EXPECT_NE(r.out.find("calx04  gamma  Complex Gamma Function\n"), std::string::npos);
    EXPECT_NE(r.out.find("    re  0 < Re(z) <= 1000\n"), std::string::npos);
    EXPECT_NE(r.out.find("    p  0 <= p <= 10000  (--choice 1 only)\n"), std::string::npos);
}

TEST(CommandLine, BatchGoesOnAfterAFailingLine)
{
    // Batch inputs are separated by blanks or ';'. A failing line prints "error: ..." on standard
    // output and the run continues; any failure makes the final status 2. G(5,1) = e^-5 =
    // 6.737947E-03, an empty line gives an empty line, and G(0,0.5) = Γ(0.5) = sqrt(pi).
    const Outcome r = run({"calx04", "--choice", "1", "--batch"},
                      "p=1 re=1\n"
                      "p=5;re=1;im=0\n"
                      "\n"
                      "re=0 p=1\n"
                      "p=1 re=1 q=2\n"
                      "p=0 re=0.5\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out,
              "3.678794E-01\t0E+00\n"
              "6.737947E-03\t0E+00\n"
              "\n"
              "error: The numerical value of Re(z) : 0 < Re(z) <= 1000\n"
              "error: unknown input 'q' for calx04 (calx list shows the inputs)\n"
              "1.772454E+00\t0E+00\n");
}

TEST(CommandLine, BatchWithoutFailuresEndsWithStatus0)
{
    const Outcome r = run({"gamma", "--batch"}, "re=1\nre=1000\n");
    EXPECT_EQ(r.status, 0);
    // Exact results lose their trailing zeros: G(1) = 1 prints as 1E+00.
    EXPECT_EQ(r.out, "1E+00\t0E+00\n4.023873E+2564\t0E+00\n");
}

std::string first_line(const std::string& text)
{
    // Without a '\n', find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

// What a script may send and what it must get back: every request is either
// answered honestly or refused with one clear line on standard error.
TEST(CommandLine, AnswersOrRefusesEveryRequestClearly)
{
    // Only the first line of standard error is compared, since some messages continue on further
    // lines.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        std::string err;  // the first line of standard error
        int status;
    } cases[] = {
        // A save asked for is never skipped without a word.
        {{"gamma", "re=1", "--save", ""}, "", "", "calx: --save needs a file name", 2},
        {{"gamma", "re=1", "--tabulate", "im", "-1", "1", "10", "--output", ""}, "", "",
         "calx: --output needs a file name", 2},
        // One output line for every input line, in order: lines without
        // inputs give empty lines, "#" starts a comment; G(3) = 2, G(4) = 6.
        {{"gamma", "--batch"}, "re=3\n\n   \n\t\r\n# a comment\nre=4 # four\n  #\nre=3", "2E+00\t0E+00\n\n\n\n\n6E+00\t0E+00\n\n2E+00\t0E+00\n", "", 0},
        {{"gamma", "--batch"}, "\nre=0\n\nre=3;im=0\n", "\nerror: The numerical value of Re(z) : 0 < Re(z) <= 1000\n\n2E+00\t0E+00\n", "", 2},
        // The echo shows the value used, in full where 11 decimals would
        // show another number; the result texts are mpmath's values rounded.
        {{"gamma", "re=0." + std::string(100, '0') + "1"}, "",
         "COMPLEX GAMMA FUNCTION G(z)\n   Re(z) = 0." + std::string(100, '0') +
             "1\n   Im(z) = 0\n   Re(G(z)) = 1E+101\n   Im(G(z)) = 0E+00\n",
         "", 0},
        {{"gamma", "re=0.5000000000000001", "im=-0.000000000001"}, "",
         "COMPLEX GAMMA FUNCTION G(z)\n   Re(z) = 0.5000000000000001\n   Im(z) = -0.000000000001\n"
         "   Re(G(z)) = 1.772454E+00\n   Im(G(z)) = 3.480231E-12\n",
         "", 0},
        // Blanks at either end of a value are ignored alike; an input or an
        // option given twice is refused, as is an input given twice in one
        // batch line (the command line's inputs are defaults a line replaces).
        {{"gamma", "re= 3"}, "", "COMPLEX GAMMA FUNCTION G(z)\n   Re(z) = 3\n   Im(z) = 0\n   Re(G(z)) = 2E+00\n   Im(G(z)) = 0E+00\n", "", 0},
        {{"gamma", "re=3 ", "im=\t0\t"}, "", "COMPLEX GAMMA FUNCTION G(z)\n   Re(z) = 3\n   Im(z) = 0\n   Re(G(z)) = 2E+00\n   Im(G(z)) = 0E+00\n", "", 0},
        {{"gamma", "re= "}, "", "", "No numerical value in the Editbox (Re(z):)!", 2},
        {{"gamma", "re=1", "--tabulate", "im", " 1 ", "-1 ", "10", "--output", "no_such_folder/t.xls"}, "", "",
         "Improper value(s) inputted to edit-box(es) of dialog-box.", 2},
        {{"gamma", "re=1", "re=2"}, "", "", "calx: re is given more than once", 2},
        {{"gamma", "Re(z)=1", "re=1"}, "", "", "calx: re is given more than once", 2},
        {{"gamma", "--choice", "1", "re=1", "p=1", "--choice", "0"}, "", "", "calx: --choice is given more than once", 2},
        {{"gamma", "re=1", "--lang", "ja", "--lang", "en"}, "", "", "calx: --lang is given more than once", 2},
        {{"gamma", "re=1", "--save", "no_such_folder/a.txt", "--save", "no_such_folder/b.txt"}, "", "", "calx: --save is given more than once", 2},
        {{"gamma", "re=1", "--batch"}, "re=3 im=0 re=4\nre=4\n\nim=0\n",
         "error: re is given more than once\n6E+00\t0E+00\n\n1E+00\t0E+00\n", "", 2},
        // A value repeated in a message is cut when long and shows its
        // control bytes escaped: one message stays one readable line.
        {{"gamma", "re=" + std::string(10000000, '1') + "x"}, "", "",
         "calx: the value of re is not a number: '" + std::string(40, '1') + "'... (10000001 bytes)", 2},
        {{"gamma", "re=1\r\n2"}, "", "", "calx: the value of re is not a number: '1\\r\\n2'", 2},
        {{"gamma", "re=1", "--x\x1b[2J"}, "", "", "calx: unknown option '--x\\x1b[2J'", 2},
        {{"gam\x7f" + std::string(35, 'a') + "\xc3\xa9" "bb"}, "", "",
         "calx: unknown calculator 'gam\\x7f" + std::string(35, 'a') + "'... (43 bytes)", 2},
        {{"gamma", "--batch"}, std::string("re=1\0\x01\n\xce\xb1=1\n", 12),
         "error: the value of re is not a number: '1\\x00\\x01'\n"
         "error: unknown input '\xce\xb1' for calx04 (calx list shows the inputs)\n", "", 2},
        // A table's rows show 11 decimals: a bound they would show as
        // another number is refused.
        {{"gamma", "re=1", "--tabulate", "im", "0.000000000001", "1", "10", "--output", "no_such_folder/t.xls"}, "", "",
         "calx: the table's rows would show MIN as '0.': give it with at most 11 decimals", 2},
        {{"gamma", "re=1", "--tabulate", "im", "0", "0.1234567890123", "10", "--output", "no_such_folder/t.xls"}, "", "",
         "calx: the table's rows would show MAX as '0.12345678901': give it with at most 11 decimals", 2},
    };
    // The label names the last argument and the batch input, since several cases share the first
    // argument.
    for (const auto& c : cases) {
        const Outcome r = run(c.args, c.input);
        const std::string label = c.args.back() + " with input '" + c.input + "'";
        EXPECT_EQ(r.out, c.out) << label;
        // An empty expected err also means standard error must start with an empty line or be
        // empty.
        EXPECT_EQ(first_line(r.err), c.err) << label;
        EXPECT_EQ(r.status, c.status) << label;
    }
}

}  // namespace
