#pragma once

#include "bank/question.hpp"

// Brain stem: questions 33 to 46.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord brain_stem[] = {
    // 33
    question<'A',
        "    A lesion of the dorsolateral medulla (lateral medullary syndrome) causes",
        "    loss of pain and temperature sense. Where is this loss found?",
        "",
        "             A. Ipsilateral face and contralateral trunk and limbs",
        "             B. Contralateral face and ipsilateral trunk and limbs",
        "             C. Ipsilateral face, trunk and limbs",
        "             D. Contralateral face, trunk and limbs",
        "             E. Face on both sides, with the trunk and limbs spared">
        .because<"In the dorsolateral medulla the fibers that carry pain from the face "
                 "have not yet crossed, while the neighboring tract for pain from the "
                 "trunk and limbs carries signals from the other half of the body. One "
                 "lesion there therefore splits the loss between the two sides.">(),
    // 34
    question<'D',
        "       Which neurons carry the only output of the cerebellar cortex, and how",
        "       do they act on their targets?",
        "",
        "           A. Granule cells, exciting them with glutamate",
        "           B. Golgi cells, inhibiting them with GABA",
        "           C. Basket cells, inhibiting them with GABA",
        "           D. Purkinje cells, inhibiting them with GABA",
        "           E. Stellate cells, inhibiting them with GABA">
        .because<"Purkinje cells are the only neurons whose axons leave the cerebellar "
                 "cortex, and their GABA inhibits the deep cerebellar and vestibular "
                 "nuclei. Granule cells do excite with glutamate, but their parallel "
                 "fibers stay within the cortex.">(),
    // 35
    question<'B',
        "    Weber syndrome results from a lesion of which part of the brain stem?",
        "",
        "      A. Midbrain tegmentum: oculomotor fascicles and red nucleus",
        "      B. Ventral midbrain: oculomotor fascicles and cerebral peduncle",
        "      C. Lateral midbrain: medial lemniscus and spinothalamic tract",
        "      D. Lateral pons: middle cerebellar peduncle and trigeminal nuclei",
        "      E. Dorsal midbrain: oculomotor nuclei and periaqueductal gray">
        .because<"Oculomotor fibers pass through the medial part of the cerebral "
                 "peduncle on their way out of the midbrain, so a lesion there gives a "
                 "third nerve palsy on that side with weakness of the opposite half of "
                 "the body. A lesion farther back, through the red nucleus in the "
                 "tegmentum, pairs the same palsy with ataxia and tremor of the opposite "
                 "limbs.">(),
    // 36
    question<'D',
        "       Which voluntary movement usually remains in locked-in syndrome?",
        "",
        "          A. Horizontal gaze to either side",
        "          B. Swallowing and protrusion of the tongue",
        "          C. Movement of the muscles of facial expression",
        "          D. Vertical movement of the eyes and blinking",
        "          E. Flexion and extension of the fingers">
        .because<"Locked-in syndrome comes from damage to the ventral pons on both sides, "
                 "which cuts the corticospinal and corticobulbar fibers for the limbs, face, "
                 "tongue and throat, and the pontine pathways for horizontal gaze are often "
                 "lost with them. The oculomotor nuclei, which lift the lids and, with the "
                 "trochlear nuclei, move the eyes up and down, lie above the lesion and are "
                 "steered by pathways that do not pass through it, so the patient can still "
                 "answer by blinking and looking up.">(),
    // 37
    question<'D',
        "       A tumor of the pineal gland compresses the dorsal midbrain. Which",
        "       sign is most characteristic of the resulting syndrome?",
        "",
        "         A. Loss of the corneal reflex and of facial sensation on both sides",
        "         B. Paralysis of horizontal gaze toward both sides",
        "         C. Facial palsy on one side, forehead included, with loss of taste",
        "         D. Paralysis of upward gaze with light-near dissociation",
        "         E. Bilateral ptosis from weakness of the levator muscles">
        .because<"A pineal mass presses on the posterior commissure, just under the gland, and "
                 "the pathways for upward gaze cross there, so looking up is the first movement "
                 "to fail. Light reflex "
                 "fibers that cross in the same commissure are cut too, while those for the "
                 "near response reach the oculomotor nuclei from a more ventral path, so the "
                 "pupils constrict for near vision but hardly to light. The lids tend to pull "
                 "back rather than droop.">(),
    // 38
    question<'D',
        "    The facial colliculus in the floor of the fourth ventricle is a bulge",
        "    produced by which structures?",
        "",
        "      A. Facial motor nucleus and superior and inferior salivatory nuclei",
        "      B. Hypoglossal nucleus and the nucleus of the solitary tract",
        "      C. Vestibular nuclei and the striae medullares",
        "      D. Abducens nucleus and the internal genu of the facial nerve",
        "      E. Dorsal motor nucleus of the vagus and the area postrema">
        .because<"Axons of the facial motor nucleus run back toward the floor and loop "
                 "over the abducens nucleus, the internal genu, before they turn down "
                 "to leave the pons; together the two raise the bulge. The facial "
                 "motor nucleus itself lies deep in the tegmentum and adds nothing to "
                 "the floor.">(),
    // 39
    question<'C',
        "      In the floor of the fourth ventricle, the sulcus limitans divides the",
        "      cranial nerve nuclei into columns that reflect their embryonic origin.",
        "      Which statement about this arrangement is correct?",
        "",
        "         A. It separates the somatic motor from the visceral motor nuclei",
        "         B. It marks the boundary between the pons and the medulla",
        "         C. Motor nuclei lie medial to it, sensory nuclei lateral to it",
        "         D. The vestibular nuclei lie medial to it",
        "         E. The hypoglossal nucleus lies lateral to it">
        .because<"The groove marks the border between two embryonic plates: motor "
                 "nuclei arise from the one nearer the midline and sensory nuclei from "
                 "the one farther out. Somatic and visceral motor nuclei both lie "
                 "medial to it, and the groove runs along the floor through both pons "
                 "and medulla.">(),
    // 40
    question<'B',
        "    Climbing fibers from the inferior olivary nucleus of one side reach the",
        "    cerebellum through which peduncle?",
        "",
        "        A. Superior cerebellar peduncle of the opposite side",
        "        B. Inferior cerebellar peduncle of the opposite side",
        "        C. Inferior cerebellar peduncle of the same side",
        "        D. Middle cerebellar peduncle of the opposite side",
        "        E. Middle cerebellar peduncle of the same side">
        .because<"Olivocerebellar fibers cross the midline as soon as they leave the "
                 "inferior olive and enter the cerebellum through the inferior "
                 "peduncle of the other side. The middle peduncle carries mossy fibers "
                 "from the pontine nuclei, and the superior peduncle mainly carries "
                 "output of the deep nuclei.">(),
    // 41
    question<'B',
        "    Which deficits follow an infarct in the left medial medulla?",
        "",
        "         A. Left hemiparesis, loss of position and vibration sense in the",
        "            right limbs, and weakness of the right tongue muscles",
        "         B. Right hemiparesis, loss of position and vibration sense in the",
        "            right limbs, and weakness of the left tongue muscles",
        "         C. Right hemiparesis, loss of position and vibration sense in the",
        "            left limbs, and weakness of the right tongue muscles",
        "         D. Right hemiparesis alone, with normal sensation and tongue",
        "         E. Vertigo and nystagmus, with normal strength and sensation">
        .because<"The infarct takes the left pyramid and medial lemniscus, which serve the "
                 "opposite half of the body, and the left hypoglossal fibers, which run out "
                 "beside the pyramid to the tongue of their own side: hence weakness and loss "
                 "of position and vibration sense in the right limbs, with a weak left half of "
                 "the tongue. Vertigo and nystagmus with normal strength would point to damage "
                 "farther out, sparing the pyramid.">(),
    // 42
    question<'E',
        "      Dark, pigmented neurons cluster in the rostral pons under the lateral",
        "      floor of the fourth ventricle. Which transmitter do they make?",
        "",
        "        A. Dopamine",
        "        B. Serotonin",
        "        C. Acetylcholine",
        "        D. Gamma-aminobutyric acid",
        "        E. Norepinephrine">
        .because<"These neurons form the locus coeruleus, which makes norepinephrine "
                 "and sends it to nearly the whole cortex, the cerebellum and the "
                 "cord. Their dark pigment, neuromelanin, builds up as a by-product of "
                 "making catecholamines, so the dopamine neurons of the midbrain carry "
                 "it too; the site in the pons is what points to norepinephrine.">(),
    // 43
    question<'A',
        "     Which transmitter do raphe neurons release, and where do they send it?",
        "",
        "       A. Serotonin, to the cerebral cortex and to the spinal cord",
        "       B. Glycine, to the motor neurons of the brain stem and of the",
        "          spinal cord",
        "       C. Acetylcholine, to the relay nuclei of the thalamus and to the",
        "          cerebral cortex",
        "       D. Histamine, to the whole cerebral cortex and the thalamus",
        "       E. Dopamine, to the prefrontal cortex and the amygdala">
        .because<"The raphe nuclei, strung along the midline of the brain stem, are "
                 "the main source of serotonin in the brain. Their rostral groups "
                 "reach the forebrain and their caudal groups the brain stem and "
                 "spinal cord, while histamine comes from the posterior hypothalamus "
                 "instead.">(),
    // 44
    question<'A',
        "    A man of 70 has sudden vertigo and vomiting. He has gone deaf in the",
        "    right ear, the whole right half of his face is weak, and his right arm",
        "    and leg are clumsy when he reaches or walks, though their strength is",
        "    normal. Which artery is most likely blocked?",
        "",
        "      A. Anterior inferior cerebellar artery",
        "      B. Posterior inferior cerebellar artery",
        "      C. Posterior cerebral artery",
        "      D. Superior cerebellar artery",
        "      E. Labyrinthine artery">
        .because<"The anterior inferior cerebellar artery feeds the lateral part of "
                 "the caudal pons, with the facial nucleus, the middle cerebellar "
                 "peduncle and the front of the cerebellum's underside, and it usually "
                 "gives off the labyrinthine artery; so its loss deafens the ear, "
                 "weakens the face and makes the limbs clumsy on its own side. The "
                 "posterior inferior cerebellar artery spares hearing and facial "
                 "strength, and the labyrinthine artery alone would spare face and "
                 "limbs.">(),
    // 45
    question<'D',
        "     Which function depends most directly on the ascending projections of",
        "     the brain stem reticular formation to the thalamus and cortex?",
        "",
        "         A. Generation of the rhythm of breathing",
        "         B. Storage of new declarative memories",
        "         C. Control of heart rate and blood pressure",
        "         D. Maintenance of wakefulness and arousal",
        "         E. Muscle tone of the trunk and proximal limbs">
        .because<"Reticular neurons with long ascending axons drive the thalamus, "
                 "hypothalamus and basal forebrain, which in turn keep the cortex awake "
                 "and alert. Breathing, heart rate and muscle tone also rely on "
                 "reticular neurons, but through local and descending connections.">(),
    // 46
    question<'A',
        "      What does a lesion of the left medial longitudinal fasciculus cause?",
        "",
        "          A. On gaze to the right, poor adduction of the left eye",
        "          B. On gaze to the left, poor abduction of the left eye",
        "          C. On gaze to the right, poor abduction of the right eye",
        "          D. On gaze to the left, no movement of either eye",
        "          E. On gaze down and to the right, poor depression of the left eye">
        .because<"Neurons of the right abducens nucleus send axons that cross at once and "
                 "climb in the left medial longitudinal fasciculus to the motor neurons of the "
                 "left medial rectus, so that the two eyes turn right together. A left lesion "
                 "therefore gives a left internuclear ophthalmoplegia: on gaze to the right "
                 "the left eye fails to adduct, while the right eye abducts, often with "
                 "nystagmus. Convergence usually still turns the left eye in, since it reaches "
                 "the medial rectus by another path, which shows that the muscle and its nerve "
                 "are sound.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
