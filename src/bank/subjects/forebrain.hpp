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
        "     The primary auditory cortex is located in the:",
        "",
        "          A. angular gyrus of the inferior parietal lobule, arching around",
        "             the upturned end of the superior temporal sulcus",
        "          B. postcentral gyrus of the parietal lobe",
        "          C. cuneus on the medial surface of the occipital lobe",
        "          D. precentral gyrus, in front of the central sulcus",
        "          E. transverse temporal gyri, deep in the lateral sulcus">,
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
        "    Striatal neurons of the direct pathway project mainly to the:",
        "",
        "      A. external segment of the globus pallidus",
        "      B. subthalamic nucleus",
        "      C. ventral posterolateral nucleus of the thalamus",
        "      D. cerebellar cortex",
        "      E. internal segment of the globus pallidus">,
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
        "        A. Left inferior parietal lobule",
        "        B. Left occipital pole",
        "        C. Right precentral gyrus",
        "        D. Left superior temporal gyrus",
        "        E. Right inferior parietal lobule">,
    // 66
    question<'C',
        "     Which structure bulges into the anterior horn of the lateral ventricle",
        "     and forms its lateral wall?",
        "",
        "          A. Putamen",
        "          B. Thalamus",
        "          C. Head of the caudate nucleus",
        "          D. Hippocampus",
        "          E. Corpus callosum">,
};
// clang-format on

}  // namespace neurodrill::subjects
