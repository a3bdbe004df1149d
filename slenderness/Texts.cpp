/*
 * Builds the Portuguese notices of the slenderness check and the question that offers the required
 * moment. Each notice joins a kind, a sentence and the item of the standard behind it; the item is
 * empty for invalid input, invalid lengths and lack of compression. Relations such as "≤" and ">
 * 200" are fixed wording that is not tested here, so the caller must choose the function that
 * matches its own comparison. Numbers are formatted with the caller's style, which sets the
 * decimal separator.
 */
#include "slenderness/Texts.h"

namespace slenderness_text {
namespace {

const char* const kItemMinimum = "Item 11.3.3.4.3 da NBR 6118:2003";
const char* const kItemGeneral = "Item 15.8.1 da NBR 6118:2003";
const char* const kItemLimit = "Item 15.8.2 da NBR 6118:2003";
const char* const kItemApproximate = "Item 15.8.3.3 da NBR 6118:2003";

// λ, λ1 and αb read with two decimals, the precision the check compares at.
std::string two(double value, NumberStyle style) {
    return formatFixed(value, 2, style);
}

} // namespace

SlendernessNotice invalidSection() {
    // This notice, invalidMaterial, invalidForce and invalidMoments can appear side by side, so
    // each names only its own fields.
    return {NoticeKind::InvalidInput,
            "A Altura e a Base da seção devem ser números maiores que zero: os efeitos de 2ª "
            "ordem não foram verificados.",
            ""};
}

SlendernessNotice invalidMaterial() {
    return {NoticeKind::InvalidInput,
            "fck, γc e a área Ac devem ser números maiores que zero: os efeitos de 2ª ordem não "
            "foram verificados.",
            ""};
}

SlendernessNotice invalidForce() {
    return {NoticeKind::InvalidInput,
            "Nd deve ser um número: os efeitos de 2ª ordem não foram verificados.", ""};
}

SlendernessNotice invalidMoments() {
    return {NoticeKind::InvalidInput,
            "Md, M1d,A e M1d,B devem ser números: os efeitos de 2ª ordem não foram verificados.",
            ""};
}

SlendernessNotice outOfRange() {
    // Appears alone, because checkSlenderness clears the result before adding it.
    return {NoticeKind::InvalidInput,
            "Os valores informados estão fora do alcance do cálculo: os efeitos de 2ª ordem não "
            "foram verificados.",
            ""};
}

// A length typed with more digits than a number holds reads as infinite: it
// is too large, not "no number".
SlendernessNotice invalidLength(bool tooLarge) {
    // The std::string around the first literal is needed: the conditional yields a plain character
    // pointer, and two of those cannot be joined with +.
    return {NoticeKind::InvalidLength,
            std::string("O comprimento de flambagem le ") +
                (tooLarge ? "é grande demais" : "deve ser um número maior que zero") +
                ": a esbeltez e os efeitos de 2ª ordem não foram verificados.",
            ""};
}

SlendernessNotice invalidBaseLength(bool tooLarge) {
    // Narrower than invalidLength on purpose of scope: the bending plane may still have been
    // verified, so only this direction is named.
    return {NoticeKind::InvalidLength,
            std::string("O comprimento de flambagem na direção da Base ") +
                (tooLarge ? "é grande demais" : "deve ser um número maior que zero") +
                ": a esbeltez nessa direção não foi verificada.",
            ""};
}

SlendernessNotice noCompression() {
    return {NoticeKind::NoCompression,
            "Nd ≤ 0 (tração ou força nula): não há efeitos de 2ª ordem nem momento mínimo a "
            "considerar.",
            ""};
}

SlendernessNotice endMomentsSwapped() {
    // Needed because the M1d,A and M1d,B kept in the result are then the reverse of those given.
    return {NoticeKind::EndMomentsSwapped,
            "|M1d,B| maior que |M1d,A|: os dois momentos foram trocados, M1d,A é o de maior valor "
            "absoluto.",
            kItemLimit};
}

SlendernessNotice minimumMomentGoverns(NumberStyle style) {
    // The coefficients 1.5 and 0.03 are written again here, so a change in
    // minimumFirstOrderMoment_kgfcm has to be repeated in this text. The αb of 1.00 likewise
    // mirrors the choice made in checkBendingPlane.
    return {NoticeKind::MinimumMomentGoverns,
            "|M1d,A| menor que o momento mínimo M1d,min = Nd (" + formatGeneral(1.5, style) +
                " + " + formatGeneral(0.03, style) +
                " h) cm: M1d,min toma o lugar de M1d,A e αb = " + two(1.0, style) + ".",
            kItemMinimum};
}

SlendernessNotice secondOrderNotNeeded(double lambda, double lambda_1, NumberStyle style) {
    // Holds only where slendernessAbove(λ, λ1) is false; equal values at two decimals, such as
    // 35.00 and 35.00, belong here.
    return {NoticeKind::SecondOrderNotNeeded,
            "λ = " + two(lambda, style) + " ≤ λ1 = " + two(lambda_1, style) +
                ": os efeitos locais de 2ª ordem podem ser desprezados.",
            kItemLimit};
}

SlendernessNotice secondOrderNeeded(double lambda, double lambda_1, NumberStyle style) {
    // The counterpart for λ above λ1 at two decimals, so the two figures printed always differ.
    return {NoticeKind::SecondOrderNeeded,
            "λ = " + two(lambda, style) + " > λ1 = " + two(lambda_1, style) +
                ": os efeitos locais de 2ª ordem devem ser considerados.",
            kItemLimit};
}

namespace {
// Past 90 the approximate methods do not apply; the standard-column method
// with M, N, 1/r diagrams reaches λ = 140, past it only the general method.
// Creep must be considered past 90.
std::string methodsText(const std::string& where, double lambda, NumberStyle style) {
    // Rounded like the printed λ: 140.004 reads 140.00 and still offers the diagrams, while 140.01
    // leaves only the general method.
    const bool diagrams = !(roundK(lambda, 2) > 140);
    // The prefix `where` goes straight before "λ", so it must bring its own comma and space or be
    // empty.
    std::string text = where + "λ = " + two(lambda, style) +
                       " > 90: os métodos aproximados da norma não se aplicam. O pilar precisa ";
    text += diagrams ? "do método do pilar-padrão acoplado a diagramas M, N, 1/r ou do método geral"
                     : "do método geral (λ > 140)";
    text += ", com a fluência considerada, que o programa não faz.";
    return text;
}
} // namespace

SlendernessNotice methodsDoNotApply(double lambda, NumberStyle style) {
    // The empty prefix makes the sentence start at λ, which stands for the bending plane.
    return {NoticeKind::MethodsDoNotApply, methodsText("", lambda, style), kItemApproximate};
}

SlendernessNotice otherDirectionMethodsDoNotApply(double lambda, NumberStyle style) {
    return {NoticeKind::OtherDirectionMethodsDoNotApply,
            methodsText("Na direção da Base, ", lambda, style), kItemApproximate};
}

SlendernessNotice slendernessNotAllowed(double lambda, NumberStyle style) {
    // Uses the general item, since this is a bound on the column itself and not on a method.
    return {NoticeKind::SlendernessNotAllowed,
            "λ = " + two(lambda, style) + " > 200: pilar não permitido pela norma.", kItemGeneral};
}

SlendernessNotice otherDirectionNeeded(double lambda, double lambda_1, bool fromTyped,
                                       NumberStyle style) {
    // fromTyped is also true when the typed moment equals the minimum at four decimals, because
    // checkOtherDirection passes the negation of "below the minimum".
    return {NoticeKind::OtherDirectionNeeded,
            "Na direção da Base, λ = " + two(lambda, style) + " > λ1 = " + two(lambda_1, style) +
                ": os efeitos locais de 2ª ordem são considerados a partir de " +
                (fromTyped ? "Md na direção da Base" : "M1d,min") + " nessa direção.",
            kItemLimit};
}

SlendernessNotice otherDirectionNotAllowed(double lambda, NumberStyle style) {
    return {NoticeKind::OtherDirectionNotAllowed,
            "Na direção da Base, λ = " + two(lambda, style) +
                " > 200: pilar não permitido pela norma.",
            kItemGeneral};
}

} // namespace slenderness_text

std::string requiredMomentQuestion(RequiredMomentSource source, double md_required, double md_typed,
                                   const std::string& unit, NumberStyle style) {
    // Stays empty if the source matches no case, which would print as "()" in the question.
    const char* why = "";
    switch (source) {
    // The reason names the rule that produced the largest candidate, as recorded by require; on a
    // tie that is the later one in its list.
    case RequiredMomentSource::Curvature:
        why = "curvatura aproximada, item 15.8.3.3.2";
        break;
    case RequiredMomentSource::Stiffness:
        why = "rigidez κ aproximada, item 15.8.3.3.3";
        break;
    case RequiredMomentSource::MinimumMoment:
        why = "momento mínimo de 1ª ordem, item 11.3.3.4.3";
        break;
    case RequiredMomentSource::EndMoment:
        why = "momento de 1ª ordem M1d,A, item 15.8.2";
        break;
    case RequiredMomentSource::TypedMoment:
        why = "momento informado";
        break;
    }
    // Nothing is converted here: `unit` is only printed, so both moments must be converted before
    // the call. A sign in md_typed would be printed as it stands.
    return "O momento de cálculo exigido pela norma é Md = " + formatFixed(md_required, 2, style) +
           " " + unit + " (" + why +
           "), maior que o Md informado = " + formatFixed(md_typed, 2, style) + " " + unit + ".";
}
