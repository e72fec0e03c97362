#pragma once
// Keyboard use of a group of radio buttons, as dialog programs have it.
//
// - The group is one stop of the Tab ring: the checked button takes Tab
//   focus, or the first usable button (enabled, not hidden) while none is
//   checked. Landing there by Tab selects nothing: Space selects.
// - Up and Left move to the previous usable button of the group, Down and
//   Right to the next one, in the order the buttons were added (template
//   order), round from the last to the first; the button moved to takes the
//   focus and is clicked, so that it is selected and its command runs.
//
// The keys are watched on the buttons themselves; the object lives as a
// child of the group.

class QButtonGroup;

void EnableRadioGroupKeys(QButtonGroup* group);
