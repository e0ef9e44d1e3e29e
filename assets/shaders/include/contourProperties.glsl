// _Outline is the width of the lines, _ZSmooth how much it follows distance. The lines are lifted towards the eye
// by _Offset1 (1 is 2 cm) and _Offset2 (1 is a hundredth of the distance).
#pragma color _OutlineColor 0.13 0.1 0.1 1
#pragma float _Outline 0.3
#pragma float _ZSmooth 0.6
#pragma float _Offset1 0.1
#pragma float _Offset2 0.1
