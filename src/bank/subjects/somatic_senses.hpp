#pragma once

#include "bank/question.hpp"

// General somatic senses: questions 93 to 106.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord somatic_senses[] = {
    // 93
    question<'E',
        "    A rapidly adapting receptor deep in the dermis or subcutaneous tissue",
        "    has onion-like layers around its ending. What does it detect best?",
        "",
        "     A. Steady pressure that indents the skin",
        "     B. Stretch of the skin over a moving joint",
        "     C. Painful heat above about 45 degrees Celsius",
        "     D. A change in the length of a skeletal muscle",
        "     E. Vibration of high frequency, about 250 Hz">
        .because<"The layers of this lamellated corpuscle pass on only quick "
                 "changes in pressure, so its ending fires at the start and end "
                 "of a stimulus and follows fast vibration best. Steady pressure "
                 "and skin stretch are signaled by slowly adapting endings, "
                 "Merkel disks and Ruffini endings.">(),
    // 94
    question<'B',
        "     Which fibers carry slow, burning, poorly localized pain?",
        "",
        "        A. Large myelinated A-alpha fibers",
        "        B. Thin unmyelinated C fibers",
        "        C. Myelinated A-beta fibers from touch receptors",
        "        D. Preganglionic sympathetic B fibers",
        "        E. Thinly myelinated A-delta fibers">
        .because<"C fibers are thin and unmyelinated and conduct at about one "
                 "meter per second, so the pain they carry arrives late, burns "
                 "and is hard to locate. Thinly myelinated A-delta fibers "
                 "conduct faster and carry the sharp, well localized first pain "
                 "that comes before it.">(),
    // 95
    question<'D',
        "     A receptor at the junction of a muscle and its tendon lies in series",
        "     with the muscle fibers. What does it mainly signal?",
        "",
        "       A. The change in length of the muscle",
        "       B. The position of the joint at the ends of its range",
        "       C. Vibration of the skin over the muscle",
        "       D. The tension developed by the contracting muscle",
        "       E. The temperature of the muscle">
        .because<"The Golgi tendon organ lies in series with the muscle fibers, "
                 "so when they contract they pull on the collagen strands around "
                 "its endings, which then signal the tension through Ib fibers. "
                 "Muscle spindles, lying in parallel with the muscle fibers, "
                 "signal length and its change instead.">(),
    // 96
    question<'C',
        "    The cell bodies of the primary sensory neurons that serve the skin of",
        "    the trunk lie in the dorsal root ganglia. Which statement correctly",
        "    describes these neurons and their processes?",
        "",
        "        A. They receive many synaptic contacts inside the ganglion",
        "        B. They are bipolar cells like those of the retina, and their axons",
        "           end only in the ventral horn",
        "        C. A single process splits into a branch to the receptor and a",
        "           branch entering the cord by the dorsal root",
        "        D. Their central processes enter the cord through the ventral root",
        "           and end directly on motor neurons",
        "        E. Each has many short dendrites inside the ganglion and a single",
        "           axon that runs in the dorsal root">
        .because<"These neurons are pseudounipolar: one process leaves the cell "
                 "body and divides into a branch to the skin and a branch that "
                 "enters the cord by the dorsal root. Signals pass between the "
                 "branches without a synapse, and the cell bodies receive almost "
                 "no synaptic contacts.">(),
    // 97
    question<'D',
        "    Which statement about the dorsal columns and their relay is correct?",
        "",
        "     A. The fasciculus gracilis lies lateral to the fasciculus cuneatus in",
        "        the cervical cord",
        "     B. The axons of the gracile and cuneate nuclei climb to the thalamus",
        "        without crossing",
        "     C. Their first-order fibers carry pain and temperature and ascend in",
        "        the lateral funiculus of the cord",
        "     D. The fasciculus cuneatus is found only from about T6 upward",
        "     E. Their second-order fibers end in the ventral posteromedial nucleus">
        .because<"The fasciculus cuneatus carries fibers from the arm and upper trunk, "
                 "which enter the cord at about T6 and above, so lower down the dorsal "
                 "column holds only the fasciculus gracilis, from the leg and lower "
                 "trunk. Where both are present the gracilis lies medial, and both end "
                 "in the gracile and cuneate nuclei of the caudal medulla, the relay "
                 "on the way to the thalamus.">(),
    // 98
    question<'A',
        "    A patient with shingles has painful blisters in a band around the chest",
        "    at the nipple level. Which dorsal root ganglion holds the virus?",
        "",
        "     A. T4",
        "     B. T10",
        "     C. C6",
        "     D. L1",
        "     E. T7">
        .because<"The nipple lies in the T4 dermatome. The virus stays dormant "
                 "in a dorsal root ganglion and, when it wakes, travels out "
                 "along the sensory fibers of that root, so the rash follows the "
                 "band of skin the ganglion serves; the umbilicus marks T10.">(),
    // 99
    question<'C',
        "    Each tendon reflex tests particular segments of the spinal cord. Which",
        "    pairing of a reflex with the segments that mainly serve it is correct?",
        "",
        "       A. Biceps reflex: C7 and C8",
        "       B. Triceps reflex: C4 and C5",
        "       C. Patellar reflex: L3 and L4",
        "       D. Ankle reflex: L4 and L5",
        "       E. Brachioradialis reflex: C8 and T1">
        .because<"A tendon reflex runs through the cord segments that supply its "
                 "muscle, and the quadriceps is served mainly by L3 and L4. The "
                 "biceps and brachioradialis reflexes test C5 and C6, the "
                 "triceps C7 and C8, and the ankle reflex S1.">(),
    // 100
    question<'A',
        "     Which lesion typically gives a positive Romberg sign?",
        "",
        "         A. Degeneration of the dorsal columns, as in tabes dorsalis",
        "         B. Damage to both lateral spinothalamic tracts, with loss of pain",
        "            and temperature in the legs",
        "         C. A tumor of one cerebellar hemisphere",
        "         D. A lesion of the corticospinal tracts in the internal capsule",
        "         E. Loss of the anterior horn cells that supply the muscles of both",
        "            legs">
        .because<"With the dorsal columns damaged, position sense from the legs "
                 "is lost, so the patient stands steady only while vision makes "
                 "up for it and sways or falls once the eyes close. In "
                 "cerebellar disease standing is unsteady even with the eyes "
                 "open, so closing them changes little.">(),
    // 101
    question<'C',
        "    Which statement about the mesencephalic trigeminal nucleus is correct?",
        "",
        "       A. Its cells are second-order neurons relaying touch from the face",
        "       B. Its cells are lower motor neurons for the muscles of mastication",
        "       C. Its cells are primary sensory neurons for the jaw muscle spindles",
        "       D. Its cells are preganglionic parasympathetic neurons for the",
        "          salivary glands",
        "       E. Its cells receive taste fibers from the front of the tongue">
        .because<"This nucleus is the one place where the cell bodies of "
                 "first-order sensory neurons lie inside the brain stem instead "
                 "of in a sensory ganglion. Their peripheral processes carry "
                 "signals from spindles in the jaw-closing muscles, and their "
                 "central branches reach the trigeminal motor nucleus for the "
                 "jaw jerk.">(),
    // 102
    question<'E',
        "       Which statement about the spinal trigeminal nucleus is correct?",
        "",
        "           A. It receives the visceral afferents that the vagus nerve",
        "              carries from the gut",
        "           B. It is the main relay for discriminative touch from the skin of",
        "              the face",
        "           C. Its axons ascend without crossing to the ventral",
        "              posterolateral nucleus of the thalamus",
        "           D. It is a motor nucleus for the muscles of the jaw",
        "           E. Its caudal part receives pain and temperature from the face">
        .because<"Pain and temperature fibers of the trigeminal nerve turn down "
                 "in the spinal trigeminal tract and end in the caudal part of "
                 "the nucleus, which reaches the upper cervical cord and is "
                 "built like the dorsal horn. Discriminative touch from the face "
                 "is relayed mainly by the principal sensory nucleus in the "
                 "pons.">(),
    // 103
    question<'D',
        "     Which statement about the modulation of pain is correct?",
        "",
        "        A. Stimulation of the periaqueductal gray raises the firing of the",
        "           dorsal horn neurons that carry pain",
        "        B. The descending fibers from the raphe nuclei end mainly on the",
        "           motor neurons of the ventral horn",
        "        C. Opioid receptors occur in the cerebral cortex but not in the",
        "           periaqueductal gray or the dorsal horn",
        "        D. Rubbing the skin near an injury excites A-beta fibers that drive",
        "           inhibitory interneurons in the dorsal horn",
        "        E. Enkephalin released by interneurons of the dorsal horn increases",
        "           the release of substance P and glutamate from the central",
        "           terminals of the C fibers">
        .because<"A-beta touch fibers excite inhibitory interneurons in the dorsal horn that "
                 "damp pain signals there, so rubbing eases pain. Enkephalin from dorsal horn "
                 "interneurons acts on opioid receptors of C fiber terminals and lowers, not "
                 "raises, their transmitter release.">(),
    // 104
    question<'E',
        "     Which statement best explains why pain from an ischemic heart is felt",
        "     in the chest wall and along the inner side of the left arm?",
        "",
        "         A. Cardiac pain fibers enter the cord by the C5 to C8 roots",
        "         B. Cardiac pain fibers run in the vagus nerve to the cervical cord",
        "         C. The postcentral gyrus maps the heart inside the area for the arm",
        "         D. Sympathetic fibers to the heart also narrow the arm arteries",
        "         E. Heart and skin afferents of a segment share dorsal horn neurons">
        .because<"Pain afferents from the heart run with the sympathetic cardiac "
                 "nerves to the upper thoracic segments, where they end on the "
                 "same dorsal horn neurons as afferents from the skin of the "
                 "chest wall and the inner arm. The brain, used to signals from "
                 "the skin on this path, places the pain there.">(),
    // 105
    question<'B',
        "    Which statement about the primary somatosensory cortex is correct?",
        "",
        "        A. It lies in the precentral gyrus, just in front of the central",
        "           sulcus, on the lateral surface",
        "        B. The face is mapped low on the lateral surface, near the lateral",
        "           sulcus, with the hand just above it",
        "        C. The trunk has the largest share of its map, more than the hand",
        "           and the lips",
        "        D. Its main input comes from the medial geniculate body",
        "        E. It maps mainly the same side of the body">
        .because<"The primary somatosensory cortex lies in the postcentral gyrus "
                 "and maps the opposite half of the body, with the face lowest "
                 "on the lateral surface, beside the lateral sulcus, and the "
                 "hand above it. The hand and lips take a far larger share of "
                 "the map than the trunk, in keeping with their dense supply of "
                 "receptors.">(),
    // 106
    question<'E',
        "    Eyes shut, a woman cannot name a key by feel in her right hand but names",
        "    it on sight; touch and joint sense are normal. Where is the lesion?",
        "",
        "     A. Right dorsal columns of the cervical cord",
        "     B. Left ventral posterolateral nucleus of the thalamus",
        "     C. Right cerebellar hemisphere",
        "     D. Left occipital lobe",
        "     E. Left parietal cortex behind the postcentral gyrus">
        .because<"Naming an object by feel, stereognosis, needs the parietal "
                 "association cortex behind the postcentral gyrus to put touch "
                 "and joint signals together. Since touch and joint sense are "
                 "normal, the pathway to the primary cortex is working, and the "
                 "fault lies beyond it, in the hemisphere opposite the hand.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
