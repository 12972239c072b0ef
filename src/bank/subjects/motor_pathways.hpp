#pragma once

#include "bank/question.hpp"

// Motor pathways: questions 107 to 116.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord motor_pathways[] = {
    // 107
    question<'B',
        "     Most corticospinal fibers cross the midline on their way to the spinal",
        "     cord. At which level does the bulk of this crossing take place, and in",
        "     which part of the cord do the crossed fibers then descend?",
        "",
        "        A. In the midbrain; they descend in the anterior funiculus",
        "        B. Low in the medulla; they descend in the lateral funiculus",
        "        C. In the pons; they descend in the posterior funiculus",
        "        D. At each segment where they end; in the anterior funiculus",
        "        E. In the thalamus; they descend in the lateral funiculus">
        .because<"Nearly nine in ten corticospinal fibers cross in the pyramidal "
                 "decussation, where the medulla meets the cord, and then run down as "
                 "the lateral corticospinal tract. The few that stay uncrossed descend "
                 "in the anterior funiculus and cross only near the segments where "
                 "they end.">(),
    // 108
    question<'A',
        "     Which finding points to a lesion of lower motor neurons?",
        "",
        "        A. Wasted muscles with fasciculations and low tone",
        "        B. Clasp-knife spasticity with brisk tendon reflexes",
        "        C. Brisk tendon reflexes with sustained ankle clonus",
        "        D. Flexion of the thumb when the middle fingernail is flicked down",
        "        E. Weakness with little wasting, raised tone and spread of the",
        "           reflexes to nearby muscles">
        .because<"A lower motor neuron is the last link of the reflex arc and the "
                 "nerve supply of its muscle, so its loss brings wasting, "
                 "fasciculations, low tone and weak or lost reflexes. Spasticity, "
                 "brisk reflexes, clonus and spread of reflexes are all signs of an "
                 "upper motor neuron lesion.">(),
    // 109
    question<'E',
        "     A stroke destroys the corticobulbar fibers in the left internal",
        "     capsule. Which facial muscles will be clearly weak?",
        "",
        "        A. All the muscles of the left half of the face",
        "        B. All the muscles of the right half of the face",
        "        C. The muscles of both sides of the lower face",
        "        D. The right muscles of the forehead, sparing the lower face",
        "        E. The right muscles of the lower face, sparing the forehead">
        .because<"The part of the facial nucleus that serves the forehead gets "
                 "corticobulbar fibers from both hemispheres, while the part for the "
                 "lower face is driven mainly from the opposite side. A left capsular "
                 "lesion therefore weakens the lower right face and spares the "
                 "forehead.">(),
    // 110
    question<'D',
        "     How does the direct pathway of the basal ganglia ease movement?",
        "",
        "       A. Striatal neurons excite the motor thalamus directly, and the",
        "          thalamus then drives the motor cortex",
        "       B. Striatal neurons excite the red nucleus, whose rubrospinal fibers",
        "          then drive the spinal motor neurons",
        "       C. Striatal neurons release dopamine onto the motor cortex, which",
        "          then starts the movement",
        "       D. Striatal neurons inhibit the internal pallidum and so lift its",
        "          inhibition of the motor thalamus",
        "       E. Its fibers run from the cortex straight to spinal motor neurons">
        .because<"Striatal neurons of the direct pathway use GABA and inhibit the "
                 "internal pallidum, whose own output keeps the motor thalamus "
                 "steadily inhibited. Inhibiting that inhibitor frees the thalamus to "
                 "excite the motor cortex, and movement comes more easily.">(),
    // 111
    question<'B',
        "    A tumor damages the right cerebellar hemisphere. On which side of the",
        "    body do the motor signs appear, and of what kind are they?",
        "",
        "        A. Left side; ataxia and intention tremor of the limbs",
        "        B. Right side; ataxia and intention tremor of the limbs",
        "        C. Right side; spastic weakness with brisk tendon reflexes",
        "        D. Left side; tremor at rest and rigidity",
        "        E. Right side; tremor at rest and rigidity">
        .because<"A cerebellar hemisphere governs the limbs of its own side, since its "
                 "pathways to and from the cord cross the midline either twice or not "
                 "at all. Its damage makes movements clumsy and poorly aimed, with a "
                 "tremor that grows near the target, rather than weak or shaking at "
                 "rest.">(),
    // 112
    question<'D',
        "     A 68-year-old man with long-standing high blood pressure suddenly",
        "     develops violent, flinging movements of his left arm and leg. The",
        "     movements are wide, start at the shoulder and hip, and go on all day",
        "     while he is awake, though they stop when he sleeps. Strength, sensation",
        "     and tendon reflexes are normal, and both plantar responses are flexor.",
        "     Imaging shows a small infarct deep in the brain.",
        "",
        "     Damage to which structure, and on which side, best explains these",
        "     movements?",
        "",
        "          A. Left subthalamic nucleus",
        "          B. Right substantia nigra, pars compacta",
        "          C. Left cerebellar hemisphere",
        "          D. Right subthalamic nucleus",
        "          E. Left substantia nigra, pars compacta">
        .because<"Unexcited by the right subthalamic nucleus, the internal pallidum eases its "
                 "curb on the thalamus and cortex moving the left limbs, which fling.">(),
    // 113
    question<'C',
        "     A 62-year-old woman has a tremor of her right hand at rest that lessens",
        "     when she reaches for a cup, stiff limbs, and slowness in starting to",
        "     walk. Which of these best accounts for her disorder?",
        "",
        "        A. Damage to one dentate nucleus of the cerebellum, as from a",
        "           small bleed",
        "        B. Plaques of demyelination scattered through the white matter of",
        "           the brain stem",
        "        C. Loss of dopamine neurons in the substantia nigra, pars compacta,",
        "           that project to the striatum",
        "        D. A small stroke in the left internal capsule",
        "        E. An inherited tremor, passed on from parent to child as a",
        "           dominant trait, that eases for a while after a small",
        "           drink of alcohol">
        .because<"Rest tremor, rigidity and slow starting mark Parkinson disease: the "
                 "nigral neurons that send dopamine to the striatum are lost. A dentate "
                 "lesion, like an inherited tremor, shakes the hand in use, not at rest.">(),
    // 114
    question<'B',
        "    In coma, a man meets a painful stimulus by stiffly extending both arms,",
        "    forearms turned in, and both legs. Where is the lesion most likely?",
        "",
        "      A. Internal capsules and white matter of both cerebral hemispheres",
        "      B. Brain stem, from the lower midbrain to the upper pons",
        "      C. Lower medulla, below the vestibular nuclei",
        "      D. Cervical cord, at its fifth segment on both sides",
        "      E. Putamen and globus pallidus of both sides">
        .because<"Stiff extension of all four limbs, decerebrate posturing, points to a brain "
                 "stem lesion below the red nucleus but above the vestibular nuclei, which "
                 "then drive the extensor muscles unchecked. With a lesion "
                 "higher up, in the hemispheres or internal capsules, the arms flex instead "
                 "while the legs extend.">(),
    // 115
    question<'E',
        "    A man who has drunk heavily for years walks on a wide base and lurches,",
        "    though his arms move smoothly from finger to nose. What is damaged?",
        "",
        "      A. Right middle cerebellar peduncle",
        "      B. Leg areas of the motor cortex on both sides",
        "      C. Left cerebellar hemisphere",
        "      D. Pyramidal tracts in the medulla on both sides",
        "      E. Anterior part of the cerebellar vermis">
        .because<"The vermis, above all its anterior part, governs the trunk and gait, "
                 "and it is the part of the cerebellum that long heavy drinking wears "
                 "away first. A lesion of one cerebellar hemisphere or of a cerebellar "
                 "peduncle would make the arm clumsy as well.">(),
    // 116
    question<'C',
        "     In early Huntington disease, the loss of which neurons causes chorea?",
        "",
        "      A. Betz cells of the primary motor cortex",
        "      B. Glutamate neurons of the subthalamic nucleus",
        "      C. Striatal neurons that project to the external pallidum",
        "      D. Large cholinergic interneurons scattered among the projection",
        "         neurons of the striatum",
        "      E. Cholinergic neurons of the basal forebrain, which project widely to",
        "         the cerebral cortex">
        .because<"The striatal neurons of the indirect pathway, which project to the external "
                 "pallidum, are the first to die. With that pathway weakened the motor "
                 "thalamus is too little restrained, and unwanted movements break through. The "
                 "large cholinergic interneurons of the striatum are largely spared.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
