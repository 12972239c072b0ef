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
        "       E. Mediodorsal nucleus">
        .because<"The trigeminal pathways carry touch and pain from the face to the "
                 "ventral posteromedial nucleus. The ventral posterolateral nucleus "
                 "next to it serves the trunk and limbs, which are spared here.">(),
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
        "          the globus pallidus and projects to the premotor cortex.">
        .because<"Fibers from the opposite dentate nucleus reach the ventral lateral "
                 "nucleus through the superior cerebellar peduncle, making it the "
                 "motor relay of the cerebellum. The reticular nucleus sends no fibers "
                 "to the cortex; it inhibits the other thalamic nuclei.">(),
    // 49
    question<'A',
        "  Light signals that set the body's daily rhythms reach the hypothalamus",
        "  directly from the retina. Which nucleus receives these fibers?",
        "",
        "     A. Suprachiasmatic nucleus",
        "     B. Supraoptic nucleus",
        "     C. Arcuate nucleus",
        "     D. Mammillary body",
        "     E. Paraventricular nucleus">
        .because<"A small set of retinal ganglion cells that contain melanopsin send "
                 "fibers from the optic chiasm straight up into the suprachiasmatic "
                 "nucleus. Its neurons keep a near 24-hour rhythm of their own, which "
                 "this light input resets each day.">(),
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
        "          E. Anterior lobe of the pituitary gland">
        .because<"ADH is made by large neurons of the supraoptic and paraventricular "
                 "nuclei, whose axons run down the stalk and release it in the "
                 "posterior lobe. The posterior lobe only stores and releases the "
                 "hormone, so damage at the stalk cuts off its supply.">(),
    // 51
    question<'D',
        "    Destruction of the ventromedial hypothalamic nuclei typically causes:",
        "",
        "     A. loss of thirst and refusal to drink",
        "     B. a lasting rise in body temperature",
        "     C. loss of the sleep and wake cycle",
        "     D. overeating and obesity",
        "     E. failure of milk ejection during nursing">
        .because<"Feeding is set by a network rather than one center. Leptin from fat stores "
                 "excites the POMC and CART neurons of the arcuate nucleus, which curb eating, "
                 "and inhibits its NPY and AgRP neurons, which drive it and are excited by "
                 "ghrelin from the empty stomach; both groups act on the paraventricular "
                 "nucleus and the lateral hypothalamic area. The ventromedial nucleus, whose "
                 "neurons also respond to leptin, helps restrain eating, so its destruction "
                 "brings overeating and obesity, while damage to the lateral area takes away "
                 "appetite.">(),
    // 52
    question<'C',
        "    Which thalamic nucleus receives fibers of the optic tract and sends the",
        "    optic radiation to the primary visual cortex?",
        "",
        "          A. Medial geniculate nucleus",
        "          B. Pulvinar",
        "          C. Lateral geniculate nucleus",
        "          D. Ventral posteromedial nucleus",
        "          E. Anterior nucleus">
        .because<"Most optic tract fibers end in the six layers of the lateral geniculate "
                 "nucleus, which sends the optic radiation to the primary visual cortex and so "
                 "relays the signals for conscious sight. Not every retinal fiber ends there: "
                 "some leave the tract for the pretectal area and the superior colliculus, and "
                 "a few leave at the chiasm for the hypothalamus. The medial geniculate "
                 "nucleus is the thalamic relay for hearing instead.">(),
    // 53
    question<'B',
        "     The dopamine that inhibits prolactin release is made mainly in the:",
        "",
        "        A. supraoptic nucleus",
        "        B. arcuate nucleus",
        "        C. suprachiasmatic nucleus",
        "        D. mammillary body",
        "        E. lateral hypothalamic area">
        .because<"Arcuate neurons release dopamine into the portal vessels of the "
                 "pituitary stalk, and it holds back prolactin release by the anterior "
                 "lobe. When the stalk is cut, prolactin rises while the other "
                 "anterior lobe hormones fall.">(),
    // 54
    question<'E',
        "      A heavy drinker who lacks thiamine forgets new events within minutes",
        "      and confabulates. Which structures typically show damage?",
        "",
        "        A. Amygdalae",
        "        B. Cingulate gyri",
        "        C. Heads of the caudate nuclei",
        "        D. Septal nuclei",
        "        E. Mammillary bodies">
        .because<"Lack of thiamine in heavy drinkers damages the mammillary bodies and "
                 "nearby gray matter around the third ventricle, which leaves a "
                 "lasting loss of new memories with confabulation. Thiamine given "
                 "early, in the acute stage of confusion, unsteady gait and eye "
                 "palsies, can prevent it.">(),
    // 55
    question<'A',
        "      Daytime sleep attacks and sudden limpness on laughing follow loss of:",
        "",
        "        A. orexin neurons of the lateral hypothalamus",
        "        B. melatonin-making cells of the pineal gland",
        "        C. histamine neurons of the tuberomammillary nucleus",
        "        D. neurons of the suprachiasmatic nucleus",
        "        E. dopamine neurons of the ventral tegmental area">
        .because<"Narcolepsy with cataplexy follows the loss of the orexin neurons of "
                 "the lateral hypothalamus, probably from an immune attack. Orexin "
                 "holds the brain steadily awake and keeps back the sleep of rapid eye "
                 "movements, so without it the patient drops into sleep by day, and "
                 "the muscle limpness of that sleep breaks into waking at a laugh or a "
                 "fright. Loss of the histamine neurons would also dull waking, but "
                 "they survive in narcolepsy.">(),
    // 56
    question<'A',
        "       The mammillothalamic tract carries fibers that arise in the",
        "       mammillary body. In which thalamic nucleus do these fibers end?",
        "",
        "         A. Anterior nucleus",
        "         B. Mediodorsal nucleus",
        "         C. Pulvinar",
        "         D. Ventral anterior nucleus",
        "         E. Lateral geniculate nucleus">
        .because<"Fibers of the mammillothalamic tract run up from the mammillary body "
                 "to the anterior nucleus at the front of the thalamus, which projects "
                 "on to the cingulate gyrus. The mediodorsal nucleus receives no "
                 "fibers from this tract.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
