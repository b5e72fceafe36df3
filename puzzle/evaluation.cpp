// Evaluating the equations of the board, in single precision.
#include "evaluation.h"

#include "glyphs.h"

#include <cfloat>

namespace puzzle {

namespace {

constexpr int MaxTokens = 7;

// A cell's value: a text of ASCII digits is its decimal value, anything else is no number.
std::optional<float> numberValue(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    double value = 0.0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10.0 + (ch.unicode() - u'0');
    }
    return static_cast<float>(value);
}

std::optional<float> operatorCode(QChar first)
{
    switch (first.unicode()) {
    case GlyphAdd: return OpAdd;
    case GlyphSubtract: return OpSub;
    case GlyphMultiply: return OpMul;
    case GlyphDivide: return OpDiv;
    default: return std::nullopt;
    }
}

// Each operation must round to single precision on its own, never carry a wider intermediate.
static_assert(FLT_EVAL_METHOD == 0, "float arithmetic must evaluate in single precision");

float apply(float code, float left, float right)
{
    if (code == OpAdd)
        return left + right;
    if (code == OpSub)
        return left - right;
    if (code == OpMul)
        return left * right;
    return left / right;
}

struct TokenList {
    std::array<float, MaxTokens + 1> Tok{}; // positions 1..7
    std::array<bool, MaxTokens + 1> isOperator{};
    int n = 0;

    // Replaces positions p-1..p+1 with value, moving the later tokens down by two.
    void reduce(int p, float value)
    {
        Tok[p - 1] = value;
        isOperator[p - 1] = false;
        for (int q = p + 2; q <= n; ++q) {
            Tok[q - 2] = Tok[q];
            isOperator[q - 2] = isOperator[q];
        }
        n -= 2;
    }

    int lowestOf(float a, float b) const
    {
        for (int p = 1; p <= n; ++p)
            if (isOperator[p] && (Tok[p] == a || Tok[p] == b))
                return p;
        return 0;
    }
};

// Operands at the odd positions and operators at the even ones, so every reduction finds both operands.
std::optional<TokenList> buildTokens(const Board &Prob, int LineNum)
{
    TokenList list;
    list.n = MaxTokens;
    for (int c = 1; c <= MaxTokens; ++c) {
        const QString &s = Prob(c, LineNum);
        if (s.isEmpty()) {
            list.n = c - 1;
            break;
        }
        const bool operatorPosition = c % 2 == 0;
        const std::optional<float> code = operatorCode(s.front());
        if (operatorPosition != code.has_value())
            return std::nullopt;
        if (code) {
            list.Tok[c] = *code;
            list.isOperator[c] = true;
        } else {
            const std::optional<float> value = numberValue(s);
            if (!value)
                return std::nullopt;
            list.Tok[c] = *value;
        }
    }
    if (list.n % 2 == 0)
        return std::nullopt;
    return list;
}

// The result cell of a row is a single digit; nothing else can be compared with the left-hand side.
std::optional<float> resultValue(QStringView text) { return text.size() == 1 ? numberValue(text) : std::nullopt; }

} // namespace

float CalcLeft(const Board &Prob, int LineNum)
{
    std::optional<TokenList> tokens = buildTokens(Prob, LineNum);
    if (!tokens)
        return CalcError;
    TokenList &list = *tokens;

    while (list.n != 1) {
        const int p = list.lowestOf(OpMul, OpDiv);
        if (p == 0)
            break;
        const float right = list.Tok[p + 1];
        if (list.Tok[p] == OpDiv && right == 0.0f)
            return CalcError;
        list.reduce(p, apply(list.Tok[p], list.Tok[p - 1], right));
    }
    while (list.n != 1) {
        const int p = list.lowestOf(OpAdd, OpSub);
        list.reduce(p, apply(list.Tok[p], list.Tok[p - 1], list.Tok[p + 1]));
    }
    return list.Tok[1];
}

std::int16_t CheckLine(const Board &Prob, int LineNum, QStringView relation)
{
    const std::optional<float> R = resultValue(Prob(ResultColumn, LineNum));
    const float L = CalcLeft(Prob, LineNum);
    if (!R || L == CalcError || relation.size() != 1)
        return 0;
    bool holds = false;
    switch (relation.front().unicode()) {
    case GlyphEqual: holds = L == *R; break;
    case GlyphGreater: holds = L > *R; break;
    case GlyphLess: holds = L < *R; break;
    default: break;
    }
    return holds ? -1 : 0;
}

LinesChecked CheckAllLines(const Board &Prob, const std::array<QString, RowCount> &relations,
                           const std::array<bool, RowCount> &shownHolding)
{
    LinesChecked checked;
    for (int row = 1; row <= RowCount; ++row) {
        const int i = row - 1;
        if (CheckLine(Prob, row, relations[i]) == -1) {
            ++checked.count;
            if (!shownHolding[i])
                checked.restyle[i] = RowStyle::Holding;
        } else if (shownHolding[i]) {
            checked.restyle[i] = RowStyle::NotHolding;
        }
    }
    return checked;
}

} // namespace puzzle
