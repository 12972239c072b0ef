#pragma once

#include "bank/question.hpp"

// Neurology of vision: questions 83 to 92.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord vision[] = {
    // 83
    question<'D',
        "     Which lesion gives left hemiparesis with both eyes turned to the right?",
        "",
        "        A. Left paramedian pontine reticular formation",
        "        B. Right paramedian pontine reticular formation",
        "        C. Left frontal lobe, including the frontal eye field",
        "        D. Right frontal lobe, including the frontal eye field",
        "        E. Left rostral midbrain, including the superior colliculus">
        .because<"Each frontal eye field drives quick eye movements toward the "
                 "opposite side by way of the pontine gaze center of the opposite "
                 "side. When one frontal eye field is destroyed, the intact one "
                 "pushes both eyes toward the side of the lesion, and the same "
                 "large lesion weakens the opposite limbs. A pontine lesion of the "
                 "gaze center turns the eyes away from its own side, toward the "
                 "weak limbs.">(),
    // 84
    question<'C',
        "     In the swinging flashlight test, both pupils dilate each time the light",
        "     moves from the left eye to the right eye. Where is the lesion?",
        "",
        "          A. Left ciliary ganglion",
        "          B. Right oculomotor nerve",
        "          C. Right optic nerve",
        "          D. Left primary visual cortex",
        "          E. Left Edinger-Westphal nucleus">
        .because<"Damage to the right optic nerve weakens the signal that light "
                 "in the right eye sends to the light reflex centers, and since "
                 "that signal drives both pupils equally, both widen when the "
                 "light swings from the healthy eye to the damaged one. This "
                 "relative afferent pupillary defect points to the optic nerve "
                 "or retina of the eye that is lit when the pupils widen.">(),
    // 85
    question<'C',
        "     A 40-year-old woman complains that she keeps bumping into door frames",
        "     on both sides. Visual field testing shows loss of the temporal half of",
        "     the field in each eye. Where is the lesion?",
        "",
        "       A. Left optic nerve, just behind the eye",
        "       B. Right optic tract, beside the cerebral peduncle",
        "       C. Optic chiasm, above the pituitary gland",
        "       D. Both optic radiations, deep in the white matter of the parietal",
        "          lobes",
        "       E. Left occipital pole">
        .because<"Fibers from the nasal half of each retina, which see the "
                 "temporal half of the field, cross in the optic chiasm. A mass "
                 "pressing on the chiasm from below, such as a pituitary tumor, "
                 "damages these crossing fibers first and spares the uncrossed "
                 "ones, so the temporal field is lost in both eyes. A lesion of "
                 "one optic nerve would affect one eye only.">(),
    // 86
    question<'A',
        "    A lesion of the left temporal lobe cuts the fibers of the optic",
        "    radiation that form Meyer's loop. Which visual field defect results?",
        "",
        "      A. Right homonymous superior quadrantanopia",
        "      B. Right homonymous inferior quadrantanopia",
        "      C. Left homonymous superior quadrantanopia",
        "      D. Left homonymous inferior quadrantanopia",
        "      E. Right homonymous hemianopia">
        .because<"Fibers from the lower half of each retina, which see the upper half of the "
                 "field, swing forward into the temporal lobe around the temporal horn of the "
                 "lateral ventricle before they turn back toward the occipital lobe; this bend "
                 "is Meyer's loop. As the left optic radiation serves the right half of the "
                 "field, cutting the loop on the left removes the upper right quadrant in both "
                 "eyes. The fibers for the lower quadrant run higher, through the parietal "
                 "lobe, and are spared.">(),
    // 87
    question<'E',
        "    After occlusion of the right posterior cerebral artery, a patient has a",
        "    left homonymous hemianopia in which central vision is preserved. What is",
        "    the usual explanation for this sparing of the macula?",
        "",
        "     A. The anterior choroidal artery supplies the macular part of the",
        "        occipital cortex",
        "     B. The left posterior cerebral artery supplies both occipital poles",
        "     C. The parieto-occipital artery comes straight from the basilar artery",
        "     D. Macular fibers end in the superior colliculus rather than in the",
        "        visual cortex",
        "     E. Branches of the middle cerebral artery reach the occipital pole">
        .because<"Central vision is mapped at the occipital pole, which in many people also "
                 "gets middle cerebral branches, and this second supply can keep the macular "
                 "cortex alive when the posterior cerebral artery is blocked; the macula's "
                 "large share of cortex also helps part of it survive. Each posterior cerebral "
                 "artery serves only its own hemisphere, so the other one cannot save the "
                 "macula.">(),
    // 88
    question<'E',
        "    Shining light into one eye constricts both pupils. Which structure sends",
        "    fibers to the Edinger-Westphal nuclei of both sides in this reflex?",
        "",
        "      A. Lateral geniculate nucleus",
        "      B. Superior cervical ganglion",
        "      C. Ciliary ganglion",
        "      D. Primary visual cortex",
        "      E. Pretectal nucleus">
        .because<"Fibers for the light reflex leave the optic tract for the "
                 "pretectal nucleus, at the junction of the midbrain and the "
                 "diencephalon. Each pretectal nucleus projects to the "
                 "Edinger-Westphal nuclei of both sides, partly across the "
                 "posterior commissure, so one lit eye constricts both pupils. "
                 "The ciliary ganglion lies farther along the path and serves "
                 "only its own eye.">(),
    // 89
    question<'E',
        "    Which finding describes Argyll Robertson pupils?",
        "",
        "       A. Widely dilated pupils that react neither to light nor to near",
        "          vision, with drooping of both upper eyelids",
        "       B. Pupils of unequal size that react normally to light and near",
        "       C. Large pupils that react slowly to both light and near",
        "       D. Pinpoint pupils that still react briskly to light",
        "       E. Small, irregular pupils that constrict on accommodation for near",
        "          vision but not to light">
        .because<"Argyll Robertson pupils, a classic sign of neurosyphilis, are small and "
                 "irregular and react to near vision but not to light. The damage is thought "
                 "to cut the light reflex path close to its end at the Edinger-Westphal "
                 "nuclei, while the fibers for the near response reach those nuclei by another "
                 "route and are spared. A tonic pupil is instead large, reacting little or not "
                 "at all to light and slowly to near vision; its lesion lies in the ciliary "
                 "ganglion, which relays the parasympathetic path to the sphincter, or in the "
                 "short ciliary nerves.">(),
    // 90
    question<'E',
        "    A patient with a tumor at the apex of the right lung has a drooping",
        "    right upper eyelid. The right pupil is smaller than the left, and the",
        "    difference is greater in dim light. What explains the small pupil?",
        "",
        "      A. Damage to parasympathetic fibers of the oculomotor nerve",
        "      B. Lesion of the right pretectal nucleus",
        "      C. Compression of the right optic nerve",
        "      D. Damage to the right lateral geniculate nucleus",
        "      E. Loss of sympathetic supply to the dilator pupillae">
        .because<"A tumor at the lung apex can damage the sympathetic chain, which carries the "
                 "pathway for the eye up to the superior cervical ganglion. Without "
                 "sympathetic drive the dilator pupillae is weak, so the pupil stays small and "
                 "widens poorly in dim light, and weakness of the smooth muscle of the upper "
                 "lid causes the mild droop. Loss of the parasympathetic fibers would instead "
                 "leave the pupil large, the difference greatest in bright light.">(),
    // 91
    question<'B',
        "    One patient has a partial, incongruous right homonymous hemianopia;",
        "    another a partial one exactly alike in both eyes. Where are the lesions?",
        "",
        "     A. Left occipital cortex; left parietal lobe",
        "     B. Left optic tract; left occipital cortex",
        "     C. Left optic tract; optic chiasm",
        "     D. Left temporal lobe; left lateral geniculate nucleus",
        "     E. Left parietal lobe; left temporal lobe">
        .because<"Behind the chiasm each optic tract, radiation and visual cortex serves the "
                 "opposite half of the field of both eyes, so a loss in the right field means "
                 "a lesion on the left. In the optic tract the fibers from the two eyes are "
                 "not yet lined up point for point, so its lesions often give defects that "
                 "differ between the eyes. The match between the eyes grows along the pathway "
                 "toward the cortex, so a partial loss exactly alike in both eyes points to "
                 "the occipital cortex.">(),
    // 92
    question<'D',
        "    Which statement correctly describes the fovea centralis, the small pit",
        "    at the center of the macula of the retina?",
        "",
        "      A. It is the part of the retina most sensitive to dim light",
        "      B. Its center is supplied by a dense bed of capillaries from the",
        "         central retinal artery",
        "      C. It lies nasal to the optic disc",
        "      D. Its center has only cones; the inner retinal layers are moved aside",
        "      E. Many cones converge on each of its ganglion cells, more than in",
        "         any other part of the retina">
        .because<"At the center of the fovea the inner retinal layers and the "
                 "capillaries are pushed aside, so light falls straight on "
                 "densely packed cones. There the cones connect to ganglion cells "
                 "almost one to one, which gives the sharpest vision in the retina; "
                 "rods, which serve dim light, are absent there.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
