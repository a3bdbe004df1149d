#pragma once
// The Portuguese texts of the check: its notices and the question that
// offers the required moment. Items not in the revision project the other
// messages cite are named "Item … da NBR 6118:2003".
#include "slenderness/Slenderness.h"

namespace slenderness_text {

SlendernessNotice invalidSection();
SlendernessNotice invalidMaterial();
SlendernessNotice invalidForce();
SlendernessNotice invalidMoments();
SlendernessNotice outOfRange();
// tooLarge: the length is +infinity (more digits than a number holds).
SlendernessNotice invalidLength(bool tooLarge);
SlendernessNotice invalidBaseLength(bool tooLarge);
SlendernessNotice noCompression();
SlendernessNotice endMomentsSwapped();
SlendernessNotice minimumMomentGoverns(NumberStyle style);
SlendernessNotice secondOrderNotNeeded(double lambda, double lambda_1, NumberStyle style);
SlendernessNotice secondOrderNeeded(double lambda, double lambda_1, NumberStyle style);
SlendernessNotice methodsDoNotApply(double lambda, NumberStyle style);
SlendernessNotice slendernessNotAllowed(double lambda, NumberStyle style);
// fromTyped: the moment typed in that direction is above the minimum there.
SlendernessNotice otherDirectionNeeded(double lambda, double lambda_1, bool fromTyped,
                                       NumberStyle style);
SlendernessNotice otherDirectionMethodsDoNotApply(double lambda, NumberStyle style);
SlendernessNotice otherDirectionNotAllowed(double lambda, NumberStyle style);

} // namespace slenderness_text
