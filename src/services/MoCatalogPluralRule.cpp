/*
 * Compiles a plural expression into a small tree and evaluates it for a count. fromHeader finds
 * the line, parse cuts out its two fields and runs Parser over the expression, and formFor walks
 * the resulting tree from its root. Nodes refer to each other by index into the rule's own vector,
 * so a rule can be copied and the vector can grow without breaking the links. A failure travels up
 * as an empty optional, which fromHeader and formFor turn into English's choice.
 */
#include "services/MoCatalogPluralRule.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// Real rules are a few dozen characters with a handful of nested choices.
constexpr std::size_t longestExpression = 512;
// The outermost choice takes one level, which leaves 39 for the parentheses, branches and '!'
// nested inside it.
constexpr int deepestNesting = 40;

unsigned long englishForm(unsigned long count) {
    return count == 1 ? 0 : 1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The value of "name=VALUE;" inside the text, up to the semicolon.
std::optional<std::string_view> field(std::string_view text, std::string_view name) {
    // The name can also turn up inside a longer word: in "nplurals=2; plural=(n > 1);" the search
    // for "plural" first hits index 1, is refused because an 'n' stands before it, and goes on to
    // index 12.
    for (std::size_t at = text.find(name); at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const bool starts = at == 0 || text[at - 1] == ';' || isSpace(text[at - 1]);
        std::size_t value = at + name.size();
        while (value < text.size() && isSpace(text[value])) {
            ++value;
        }
        if (!starts || value >= text.size() || text[value] != '=') {
            continue;
        }
        const std::size_t end = text.find(';', value + 1);
        return trimmed(text.substr(value + 1, end == std::string_view::npos ? std::string_view::npos
                                                                            : end - value - 1));
    }
    return std::nullopt;
}

} // namespace

// Recursive descent over C's precedence levels. Each level that can call back into a lower one
// (a parenthesis, a '!', the branches of a choice) counts one nesting level, so a hostile
// expression cannot run the parser, or later the evaluation, out of stack.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text(text), nodes(nodes) {}

    std::optional<int> whole() {
        const auto node = choice();
        skipSpaces();
        // Text left over, as in "n 1", fails the whole expression.
        if (!node || at != text.size()) {
            return std::nullopt;
        }
        return node;
    }

private:
    struct Operator {
        std::string_view token;
        Op op;
    };

    void skipSpaces() {
        while (at < text.size() && isSpace(text[at])) {
            ++at;
        }
    }

    // Moves past the token only on a match, so callers can try one token after another; spaces are
    // skipped either way.
    bool take(std::string_view token) {
        skipSpaces();
        if (text.substr(at, token.size()) != token) {
            return false;
        }
        // "<" must not take the start of "<=", nor "!" that of "!=".
        if (token.size() == 1 && at + 1 < text.size() && text[at + 1] == '=' &&
            (token == "<" || token == ">" || token == "!")) {
            return false;
        }
        at += token.size();
        return true;
    }

    // Children are added before their parent, whose fields hold their indices; -1 marks an unused
    // one.
    int add(Op op, int first = -1, int second = -1, int third = -1, unsigned long value = 0) {
        nodes.push_back(Node{op, value, first, second, third});
        return int(nodes.size()) - 1;
    }

    // Reads one precedence level: an operand from the next tighter level, then operators of this
    // level, each with its right operand.
    template <typename Next>
    std::optional<int> leftToRight(std::initializer_list<Operator> operators, Next next) {
        auto left = (this->*next)();
        while (left) {
            const auto found = std::find_if(operators.begin(), operators.end(),
                                            [&](const Operator& o) { return take(o.token); });
            // Finding no operator is not a failure: the operand goes back to the looser level,
            // which tries its own operators.
            if (found == operators.end()) {
                return left;
            }
            const auto right = (this->*next)();
            if (!right) {
                return std::nullopt;
            }
            // The node so far becomes the left operand, so 9 - 3 - 2 is (9 - 3) - 2 = 4. Such a
            // chain deepens the tree without counting as nesting; only longestExpression bounds
            // it.
            left = add(found->op, *left, *right);
        }
        return left;
    }

    std::optional<int> choice() {
        if (++nesting > deepestNesting) {
            // The count stays raised here, which does not matter: an empty result passes up
            // through each level and ends the parse.
            return std::nullopt;
        }
        auto condition = either();
        if (condition && take("?")) {
            // Both branches are full choices, so "n==1 ? 0 : n<5 ? 1 : 2" groups to the right as
            // in C, and a count of 3 gives form 1.
            const auto yes = choice();
            const auto no = yes && take(":") ? choice() : std::nullopt;
            condition =
                no ? std::optional<int>(add(Op::Choice, *condition, *yes, *no)) : std::nullopt;
        }
        --nesting;
        return condition;
    }

    // From here down to product each level binds tighter than the one before: "n%10==1 &&
    // n%100!=11" compares the two remainders first, giving 1 for 21 and 0 for 11.
    std::optional<int> either() { return leftToRight({{"||", Op::Or}}, &Parser::both); }
    std::optional<int> both() { return leftToRight({{"&&", Op::And}}, &Parser::equality); }
    std::optional<int> equality() {
        return leftToRight({{"==", Op::Equal}, {"!=", Op::Unequal}}, &Parser::order);
    }
    std::optional<int> order() {
        return leftToRight({{"<=", Op::LessOrEqual},
                            {">=", Op::GreaterOrEqual},
                            {"<", Op::Less},
                            {">", Op::Greater}},
                           &Parser::sum);
    }
    std::optional<int> sum() {
        return leftToRight({{"+", Op::Add}, {"-", Op::Subtract}}, &Parser::product);
    }
    std::optional<int> product() {
        return leftToRight({{"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Remainder}},
                           &Parser::negation);
    }

    std::optional<int> negation() {
        if (!take("!")) {
            return primary();
        }
        if (++nesting > deepestNesting) {
            return std::nullopt;
        }
        // Calls itself, so "!!n" is allowed and gives 0 or 1.
        const auto operand = negation();
        --nesting;
        return operand ? std::optional<int>(add(Op::Not, *operand)) : std::nullopt;
    }

    std::optional<int> primary() {
        if (take("n")) {
            return add(Op::Count);
        }
        if (take("(")) {
            // Parentheses get no node of their own; the shape of the tree already holds the
            // grouping.
            const auto inside = choice();
            return inside && take(")") ? inside : std::nullopt;
        }
        skipSpaces();
        // An empty expression, or an operator with nothing after it, fails here.
        if (at >= text.size() || text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
        unsigned long value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            const unsigned long digit = static_cast<unsigned long>(text[at] - '0');
            // Tested before multiplying, as unsigned arithmetic would wrap silently. Were the
            // maximum 255, a digit of 6 would allow values up to 24, since 256 does not fit.
            if (value > (ULONG_MAX - digit) / 10) {
                return std::nullopt;
            }
            value = value * 10 + digit;
        }
        return add(Op::Number, -1, -1, -1, value);
    }

    std::string_view text;
    std::vector<Node>& nodes;
    std::size_t at = 0;
    int nesting = 0;
};

PluralRule::PluralRule() = default;

PluralRule PluralRule::fromHeader(std::string_view header) {
    constexpr std::string_view label = "Plural-Forms:";
    for (std::size_t line = 0; line < header.size();) {
        std::size_t end = header.find('\n', line);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        const std::string_view text = header.substr(line, end - line);
        if (text.substr(0, label.size()) == label) {
            // The first line with the label decides, even when its rule turns out to be unusable.
            return parse(text.substr(label.size())).value_or(PluralRule());
        }
        line = end + 1;
    }
    return PluralRule();
}

std::optional<PluralRule> PluralRule::parse(std::string_view pluralForms) {
    const auto count = field(pluralForms, "nplurals");
    const auto expression = field(pluralForms, "plural");
    // Three digits at most keep the number below 1000, so adding them up cannot overflow.
    if (!count || !expression || count->empty() || count->size() > 3 ||
        expression->size() > longestExpression) {
        return std::nullopt;
    }
    unsigned long forms = 0;
    for (char digit : *count) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        forms = forms * 10 + static_cast<unsigned long>(digit - '0');
    }
    if (forms < 1 || forms > mostForms) {
        return std::nullopt;
    }
    PluralRule rule;
    const auto root = Parser(*expression, rule.nodes).whole();
    if (!root) {
        return std::nullopt;
    }
    // A root of 0 or more tells formFor that there is a tree to evaluate.
    rule.root = *root;
    rule.formCount = forms;
    return rule;
}

unsigned long PluralRule::formFor(unsigned long count) const {
    const auto form = root < 0 ? std::nullopt : evaluate(root, count);
    // An expression can give a form the catalogue does not have: "nplurals=2; plural=n;" gives 7
    // for a count of 7, and English's 1 is used instead.
    if (form && *form < formCount) {
        return *form;
    }
    // With a single form, English's 1 is lowered to 0. formCount is at least 1, so the subtraction
    // cannot wrap.
    return std::min(englishForm(count), formCount - 1);
}

std::optional<unsigned long> PluralRule::evaluate(int index, unsigned long count) const {
    const Node& node = nodes[std::size_t(index)];
    switch (node.op) {
    case Op::Count:
        return count;
    case Op::Number:
        return node.value;
    case Op::Not: {
        const auto operand = evaluate(node.first, count);
        return operand ? std::optional<unsigned long>(*operand == 0) : std::nullopt;
    }
    case Op::Choice: {
        const auto condition = evaluate(node.first, count);
        // Only the chosen branch is evaluated, so "n ? 10 / n : 0" gives 0 for a count of 0.
        return condition ? evaluate(*condition != 0 ? node.second : node.third, count)
                         : std::nullopt;
    }
    case Op::Or:
    case Op::And: {
        const auto left = evaluate(node.first, count);
        // The left side settles an Or when it is true and an And when it is false. The right side
        // is then skipped, so "n != 0 && 10 % n == 0" does not divide for a count of 0.
        if (!left || (*left != 0) == (node.op == Op::Or)) {
            return left ? std::optional<unsigned long>(*left != 0) : std::nullopt;
        }
        const auto right = evaluate(node.second, count);
        return right ? std::optional<unsigned long>(*right != 0) : std::nullopt;
    }
    default:
        break;
    }
    const auto left = evaluate(node.first, count);
    const auto right = evaluate(node.second, count);
    if (!left || !right) {
        return std::nullopt;
    }
    const unsigned long a = *left;
    const unsigned long b = *right;
    switch (node.op) {
    case Op::Equal:
        return a == b;
    case Op::Unequal:
        return a != b;
    case Op::Less:
        return a < b;
    case Op::LessOrEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    case Op::GreaterOrEqual:
        return a >= b;
    case Op::Add:
        return a + b;
    case Op::Subtract:
        // Unsigned, as in C: 1 - 2 wraps to the largest value, which formFor refuses if it is the
        // final result.
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        // No value here makes the expressions that need it fail too, and formFor falls back to
        // English.
        return b == 0 ? std::nullopt : std::optional<unsigned long>(a / b);
    case Op::Remainder:
        return b == 0 ? std::nullopt : std::optional<unsigned long>(a % b);
    default:
        return std::nullopt;
    }
}
