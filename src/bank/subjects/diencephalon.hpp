#pragma once

#include "bank/question.hpp"

// Diencephalon: questions 47 to 56.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord diencephalon[] = {
    // 47
    question<'C',
        "    A thalamic infarct abolishes touch and pain over the opposite half of",
        "    the face, sparing the limbs. Which nucleus is damaged?",
        "",
        "       A. Ventral posterolateral nucleus",
        "       B. Lateral geniculate nucleus",
        "       C. Ventral posteromedial nucleus",
        "       D. Pulvinar",
        "       E. Mediodorsal nucleus">,
    // 48
    question<'A',
        "     Which statement about thalamic nuclei is correct?",
        "",
        "       A. The ventral lateral nucleus receives the output of the opposite",
        "          dentate nucleus and projects to the primary motor cortex.",
        "       B. The mediodorsal nucleus sends its main cortical output to the",
        "          primary somatosensory cortex of the postcentral gyrus.",
        "       C. The reticular nucleus, a thin shell of neurons around the",
        "          thalamus, sends most of the sensory fibers that reach the",
        "          cerebral cortex.",
        "       D. The intralaminar nuclei are specific relay nuclei, each projecting",
        "          to one small area of sensory cortex.",
        "       E. The ventral posterolateral nucleus receives its main input from",
        "          the globus pallidus and projects to the premotor cortex.">,
    // 49
    question<'A',
        "  Light signals that set the body's daily rhythms reach the hypothalamus",
        "  directly from the retina. Which nucleus receives these fibers?",
        "",
        "     A. Suprachiasmatic nucleus",
        "     B. Supraoptic nucleus",
        "     C. Arcuate nucleus",
        "     D. Mammillary body",
        "     E. Paraventricular nucleus">,
    // 50
    question<'D',
        "      After surgery near the pituitary stalk, a woman passes large volumes",
        "      of dilute urine and is always thirsty; a synthetic form of ADH stops",
        "      this. Where do the neurons that normally make this hormone lie?",
        "",
        "          A. Arcuate nucleus and median eminence",
        "          B. Posterior lobe of the pituitary gland",
        "          C. Ventromedial and dorsomedial nuclei",
        "          D. Supraoptic and paraventricular nuclei",
        "          E. Anterior lobe of the pituitary gland">,
    // 51
    question<'D',
        "    Destruction of the ventromedial hypothalamic nuclei typically causes:",
        "",
        "     A. loss of thirst and refusal to drink",
        "     B. a lasting rise in body temperature",
        "     C. loss of the sleep and wake cycle",
        "     D. overeating and obesity",
        "     E. failure of milk ejection during nursing">,
    // 52
    question<'C',
        "    Which thalamic nucleus receives fibers of the optic tract and sends the",
        "    optic radiation to the primary visual cortex?",
        "",
        "          A. Medial geniculate nucleus",
        "          B. Pulvinar",
        "          C. Lateral geniculate nucleus",
        "          D. Ventral posteromedial nucleus",
        "          E. Anterior nucleus">,
    // 53
    question<'B',
        "     The dopamine that inhibits prolactin release is made mainly in the:",
        "",
        "        A. supraoptic nucleus",
        "        B. arcuate nucleus",
        "        C. suprachiasmatic nucleus",
        "        D. mammillary body",
        "        E. lateral hypothalamic area">,
    // 54
    question<'E',
        "      A heavy drinker who lacks thiamine forgets new events within minutes",
        "      and confabulates. Which structures typically show damage?",
        "",
        "        A. Amygdalae",
        "        B. Cingulate gyri",
        "        C. Heads of the caudate nuclei",
        "        D. Septal nuclei",
        "        E. Mammillary bodies">,
    // 55
    question<'A',
        "      The main hormone secreted by the pineal gland, mostly at night, is:",
        "",
        "        A. melatonin",
        "        B. orexin",
        "        C. growth hormone",
        "        D. cortisol",
        "        E. prolactin">,
    // 56
    question<'A',
        "       The mammillothalamic tract carries fibers that arise in the",
        "       mammillary body. In which thalamic nucleus do these fibers end?",
        "",
        "         A. Anterior nucleus",
        "         B. Mediodorsal nucleus",
        "         C. Pulvinar",
        "         D. Ventral anterior nucleus",
        "         E. Lateral geniculate nucleus">,
};
// clang-format on

}  // namespace neurodrill::subjects
