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
        "         E. Superior frontal gyrus">
        .because<"Broca's area takes up the opercular and triangular parts of the inferior "
                 "frontal gyrus, just in front of the motor cortex. "
                 "Damage there leaves speech slow, effortful and stripped of small grammatical "
                 "words, while understanding is largely kept. A lesion of the precentral gyrus "
                 "weakens the muscles of speech but leaves language itself intact.">(),
    // 58
    question<'E',
        "     Bilateral damage to the hippocampus, deep in the temporal lobe, causes:",
        "",
        "          A. loss of skills learned by practice, such as riding a bicycle",
        "             or typing",
        "          B. a marked fall in intelligence and reasoning",
        "          C. a span of immediate recall too short to repeat a phone number",
        "          D. inability to carry out learned movements on command",
        "          E. inability to form lasting memories of new facts and events">
        .because<"The hippocampus binds a new experience into a record that lasts; without "
                 "it, facts and events fade within minutes, while remote memories largely "
                 "remain, as do the brief span of attention and intelligence. Skills "
                 "learned by practice rely on the basal ganglia and cerebellum, and such "
                 "patients can still acquire them.">(),
    // 59
    question<'C',
        "     After a head injury a man is tactless, impulsive and unable to plan his",
        "     day, yet strength, speech and memory are intact. Where is the damage?",
        "",
        "       A. Angular gyrus of the left hemisphere",
        "       B. Superior parietal lobule on both sides",
        "       C. Orbital and dorsolateral prefrontal cortex",
        "       D. Premotor cortex and supplementary motor area",
        "       E. Precentral gyrus on both sides">
        .because<"The prefrontal cortex sets goals, plans and weighs conduct against "
                 "its likely results, and its orbital part holds back impulses and "
                 "tunes behavior to other people. Head injuries often bruise it, as "
                 "the frontal lobes scrape over the rough floor of the skull, and the "
                 "personality changes while movement, speech and memory are kept. "
                 "Premotor and supplementary motor damage would instead disturb the "
                 "making of movements.">(),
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
        "     E. Layer VI, the multiform layer: almost free of cell bodies">
        .because<"Fibers from the specific relay nuclei of the thalamus end mainly on the "
                 "small stellate cells of layer IV, so this layer is broad in primary "
                 "sensory areas and nearly absent from motor cortex. The giant Betz cells "
                 "that send axons to the cord lie in layer V, not layer III.">(),
    // 61
    question<'A',
        "     Conduction aphasia, with poor repetition but fluent speech and good",
        "     comprehension, classically follows damage to which fiber bundle?",
        "",
        "         A. Arcuate fasciculus",
        "         B. Anterior commissure",
        "         C. Fornix",
        "         D. Posterior limb of the internal capsule",
        "         E. Uncinate fasciculus">
        .because<"The arcuate fasciculus arches around the end of the lateral sulcus, linking "
                 "the temporal and parietal cortex that processes heard speech with the "
                 "frontal cortex that plans speech. The usual lesion takes this bundle "
                 "together with the supramarginal gyrus over it, not the bundle alone as the "
                 "old disconnection model held, so speech stays fluent and is understood, but "
                 "heard words cannot be repeated. The uncinate fasciculus joins the temporal "
                 "pole with orbital frontal cortex and plays no part in repetition.">(),
    // 62
    question<'D',
        "    Corticospinal fibers descending to the arm and leg pass through which",
        "    part of the internal capsule?",
        "",
        "        A. Anterior limb",
        "        B. Genu",
        "        C. Retrolenticular part",
        "        D. Posterior limb",
        "        E. Sublenticular part">
        .because<"The posterior limb lies between the thalamus and the lentiform nucleus, "
                 "and its corticospinal fibers are arranged with those for the arm ahead of "
                 "those for the leg. The anterior limb carries mainly fibers linking the "
                 "frontal lobe with the thalamus and the pons.">(),
    // 63
    question<'E',
        "    Fluent jargon, poor comprehension and poor repetition point to the:",
        "",
        "      A. left lingual gyrus",
        "      B. left supplementary motor area, on the medial surface",
        "      C. left angular gyrus",
        "      D. anterior part of the left insula",
        "      E. posterior part of the left superior temporal gyrus">
        .because<"The damage falls on Wernicke's area, in the back of the left superior "
                 "temporal gyrus, the cortex that links speech sounds with their meanings, "
                 "so the patient can neither understand nor repeat, while the intact areas "
                 "that produce speech keep it fluent but empty. Damage to the angular gyrus "
                 "mainly takes reading and writing and leaves repetition; damage to the "
                 "supplementary motor area leaves speech scant and hard to start.">(),
    // 64
    question<'B',
        "      Which forebrain structure is most important for learned fear?",
        "",
        "           A. Caudate nucleus",
        "           B. Amygdala",
        "           C. Mammillary body",
        "           D. Globus pallidus",
        "           E. Septal nuclei">
        .because<"The amygdala learns to link a harmless cue with harm; its central nucleus "
                 "then drives the hypothalamus and brain stem, so that the cue alone makes "
                 "the heart race and the body freeze. The caudate nucleus takes part in "
                 "learning habits and movements rather than fear.">(),
    // 65
    question<'E',
        "    A patient ignores the left side of space and eats only from the right",
        "    half of the plate. Where is the lesion most likely?",
        "",
        "        A. Right occipital pole",
        "        B. Left superior temporal gyrus",
        "        C. Right precentral gyrus",
        "        D. Right postcentral gyrus",
        "        E. Right inferior parietal lobule">
        .because<"The right parietal cortex attends to both halves of space, the left mainly "
                 "to the right half, so damage to the right inferior parietal lobule leaves "
                 "the left side unattended. A lesion of the right occipital pole, where the "
                 "macula is mapped at the back of the calcarine cortex, would instead blot out "
                 "the center of the left half of the field in both eyes, sparing the "
                 "periphery, which is mapped farther forward along the calcarine sulcus; and "
                 "the patient knows of such a gap and turns to look.">(),
    // 66
    question<'C',
        "     Which structure bulges into the anterior horn of the lateral ventricle",
        "     and forms its lateral wall?",
        "",
        "          A. Putamen of the lentiform nucleus",
        "          B. Pulvinar of the thalamus",
        "          C. Head of the caudate nucleus",
        "          D. Hippocampal formation",
        "          E. Body of the corpus callosum">
        .because<"The caudate nucleus curves along the lateral ventricle, and its large head "
                 "swells into the lateral wall of the anterior horn. The putamen lies "
                 "farther out, kept away from the ventricle by the internal capsule, and the "
                 "corpus callosum forms the roof of the horn.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
