#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Which plural form a language uses for a count: the "Plural-Forms" line of a catalogue's
// header ("nplurals=2; plural=(n > 1);"), a C expression over n. The expression comes from the
// catalogue's bytes, so it is read with bounded length and nesting, and evaluating it never
// divides by zero: where it would, or where the header has no usable rule, the form is
// English's (0 for one, 1 for any other count).
class PluralRule {
public:
    // No language has nearly as many forms.
    static constexpr unsigned long mostForms = 100;

    // English's rule.
    PluralRule();

    // The rule of a catalogue header; English's when the header has none or a bad one.
    static PluralRule fromHeader(std::string_view header);

    // The rule of "nplurals=N; plural=EXPR;"; nothing when it is not one.
    static std::optional<PluralRule> parse(std::string_view pluralForms);

    // The form for count, always below getFormCount().
    unsigned long formFor(unsigned long count) const;
    unsigned long getFormCount() const { return formCount; }

private:
    enum class Op {
        Count,
        Number,
        Not,
        Choice,
        Or,
        And,
        Equal,
        Unequal,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Add,
        Subtract,
        Multiply,
        Divide,
        Remainder
    };
    struct Node {
        Op op = Op::Number;
        unsigned long value = 0;
        int first = -1, second = -1, third = -1;
    };
    class Parser;

    std::optional<unsigned long> evaluate(int node, unsigned long count) const;

    std::vector<Node> nodes;
    int root = -1;
    unsigned long formCount = 2;
};
