#pragma once

#include "bank/question.hpp"

// Forebrain: questions 57 to 66.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord forebrain[] = {
    // 57
    question<'B',
        "      Broca's area, damage to which causes a non-fluent aphasia, lies in",
        "      which gyrus of the dominant hemisphere?",
        "",
        "         A. Superior temporal gyrus",
        "         B. Inferior frontal gyrus",
        "         C. Angular gyrus",
        "         D. Precentral gyrus",
        "         E. Superior frontal gyrus">,
    // 58
    question<'E',
        "     Bilateral damage to the hippocampus, deep in the temporal lobe, causes:",
        "",
        "          A. loss of skills learned by practice, such as riding a bicycle",
        "             or typing",
        "          B. a marked fall in intelligence and reasoning",
        "          C. a span of immediate recall too short to repeat a phone number",
        "          D. inability to carry out learned movements on command",
        "          E. inability to form lasting memories of new facts and events">,
    // 59
    question<'C',
        "     The primary visual cortex (Brodmann area 17) lies mainly in the walls",
        "     of which sulcus on the medial surface of the hemisphere?",
        "",
        "       A. Central sulcus",
        "       B. Cingulate sulcus",
        "       C. Calcarine sulcus",
        "       D. Collateral sulcus",
        "       E. Lateral sulcus">,
    // 60
    question<'C',
        "    Which pairing of a neocortical layer with its feature is correct?",
        "",
        "     A. Layer I, the molecular layer: main output to the thalamus",
        "     B. Layer III, the external pyramidal layer: main source of the",
        "        corticospinal tract, holding the giant Betz cells",
        "     C. Layer IV, the internal granular layer: main target of specific",
        "        thalamic relay fibers, thick in primary sensory areas",
        "     D. Layer II: thickest in the primary motor cortex",
        "     E. Layer VI, the multiform layer: almost free of cell bodies">,
    // 61
    question<'A',
        "     Conduction aphasia, with poor repetition but fluent speech and good",
        "     comprehension, classically follows damage to which fiber bundle?",
        "",
        "         A. Arcuate fasciculus",
        "         B. Anterior commissure",
        "         C. Fornix",
        "         D. Posterior limb of the internal capsule",
        "         E. Uncinate fasciculus">,
    // 62
    question<'D',
        "    Corticospinal fibers descending to the arm and leg pass through which",
        "    part of the internal capsule?",
        "",
        "        A. Anterior limb",
        "        B. Genu",
        "        C. Retrolenticular part",
        "        D. Posterior limb",
        "        E. Sublenticular part">,
    // 63
    question<'E',
        "    Fluent jargon, poor comprehension and poor repetition point to the:",
        "",
        "      A. left arcuate fasciculus",
        "      B. left supplementary motor area, on the medial surface",
        "      C. left angular gyrus",
        "      D. anterior part of the left insula",
        "      E. posterior part of the left superior temporal gyrus">,
    // 64
    question<'B',
        "      Which forebrain structure is most important for learned fear?",
        "",
        "           A. Caudate nucleus",
        "           B. Amygdala",
        "           C. Mammillary body",
        "           D. Globus pallidus",
        "           E. Septal nuclei">,
    // 65
    question<'E',
        "    A patient ignores the left side of space and eats only from the right",
        "    half of the plate. Where is the lesion most likely?",
        "",
        "        A. Right occipital pole",
        "        B. Left superior temporal gyrus",
        "        C. Right precentral gyrus",
        "        D. Right postcentral gyrus",
        "        E. Right inferior parietal lobule">,
    // 66
    question<'C',
        "     Which structure bulges into the anterior horn of the lateral ventricle",
        "     and forms its lateral wall?",
        "",
        "          A. Putamen of the lentiform nucleus",
        "          B. Pulvinar of the thalamus",
        "          C. Head of the caudate nucleus",
        "          D. Hippocampal formation",
        "          E. Body of the corpus callosum">,
};
// clang-format on

}  // namespace neurodrill::subjects
