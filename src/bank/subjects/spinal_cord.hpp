#pragma once

#include "bank/question.hpp"

// Spinal cord: questions 21 to 32.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord spinal_cord[] = {
    // 21
    question<'B',
        "     Lumbar puncture in an adult is usually done at the L3 to L4 or L4 to L5",
        "     interspace. Why are these levels chosen?",
        "",
        "      A. The subarachnoid space ends at the level of the L2 vertebra",
        "      B. The cord ends near L1 to L2, so the needle enters below its tip",
        "      C. The filum terminale is absent below the L3 vertebra",
        "      D. The dura and arachnoid are missing at this level",
        "      E. The cauda equina begins only below the L4 vertebra">
        .because<"In adults the cord usually ends at the disc between L1 and L2, but "
                 "the subarachnoid space and its roots go on down to about S2. A "
                 "needle placed lower enters fluid in which the floating roots of "
                 "the cauda equina slide away from it.">(),
    // 22
    question<'B',
        "      The substantia gelatinosa corresponds to which of Rexed's laminae?",
        "",
        "          A. Lamina I, the thin marginal layer capping the dorsal horn",
        "          B. Lamina II, lying in the dorsal horn just deep to lamina I",
        "          C. Lamina V, across the neck of the dorsal horn",
        "          D. Lamina VII, the intermediate zone lying between the dorsal and",
        "             ventral horns",
        "          E. Lamina IX, the columns of motor neurons in the ventral horn">
        .because<"Rexed numbered the layers of the spinal gray matter from the tip of the "
                 "dorsal horn toward the ventral horn, so lamina I is the thin marginal zone "
                 "that caps the horn and the substantia gelatinosa lies just beneath it as "
                 "lamina II. Its small, densely packed neurons take in mainly thin "
                 "unmyelinated fibers, and since few myelinated axons pass through it, the "
                 "band looks pale and jelly-like in stained sections.">(),
    // 23
    question<'D',
        "     A 30-year-old man is stabbed in the back, and the blade cleanly divides",
        "     the right half of his spinal cord at the T10 segment. Once spinal shock",
        "     has passed, which pattern of deficits below the level of the lesion is",
        "     expected?",
        "",
        "       A. Spastic weakness and loss of every kind of sensation on the",
        "          right, with the left side normal",
        "       B. Loss of pain and temperature sense on both sides below the lesion,",
        "          with vibration sense, position sense and strength preserved on",
        "          both sides",
        "       C. Weakness on the left, with all sensation lost on the right",
        "       D. Spastic weakness and loss of vibration and position sense on the",
        "          right, with pain and temperature sense lost on the left",
        "       E. Loss of vibration and position sense on both sides, with normal",
        "          strength and normal pain sensation">
        .because<"The cut right half holds the right leg's motor, position and vibration "
                 "fibers, and pain and temperature fibers crossed from the left leg.">(),
    // 24
    question<'D',
        "    Axons from neurons of Clarke's nucleus form which tract?",
        "",
        "      A. Ventral spinocerebellar tract",
        "      B. Cuneocerebellar tract",
        "      C. Lateral spinothalamic tract, ascending in the lateral",
        "         funiculus",
        "      D. Dorsal spinocerebellar tract",
        "      E. Fasciculus gracilis">
        .because<"Clarke's nucleus, at the medial base of the dorsal horn from about C8 to L2, "
                 "receives signals from muscle spindles and tendon organs of the leg and lower "
                 "trunk. Its large axons climb on the same side, at the edge of the lateral "
                 "funiculus, as the dorsal spinocerebellar tract. The arm has its own relay in "
                 "the medulla, the accessory cuneate nucleus, whose axons form the "
                 "cuneocerebellar tract, and the ventral spinocerebellar tract comes from "
                 "other cells whose axons mostly cross in the cord.">(),
    // 25
    question<'D',
        "    A woman has painless burns on her hands. Pain and temperature sense are",
        "    lost over both shoulders and arms in a cape pattern, but touch and",
        "    position sense are normal. What explains this?",
        "",
        "       A. A mass lying behind the cervical cord that compresses the dorsal",
        "          columns on both sides",
        "       B. Damage to the outermost fibers of both lateral spinothalamic",
        "          tracts in the cervical cord",
        "       C. Degeneration of the dorsal root ganglion cells that serve the",
        "          cervical dermatomes on both sides",
        "       D. A cavity (syrinx) that widens the center of the cervical cord",
        "          over several segments",
        "       E. A Brown-Séquard lesion of the left half of the cord">
        .because<"A syrinx in the center of the cord cuts the pain and temperature fibers "
                 "passing in front of the central canal at the levels it spans, so these "
                 "senses go in a cape over the arms, while the dorsal columns keep touch and "
                 "position. The outermost spinothalamic fibers serve the legs.">(),
    // 26
    question<'B',
        "       Preganglionic sympathetic cell bodies lie in which cord segments?",
        "",
        "          A. C1 to C8",
        "          B. T1 to L2",
        "          C. L3 to S1",
        "          D. S2 to S4",
        "          E. C3 to C5">
        .because<"Sympathetic preganglionic neurons form the intermediolateral cell column, "
                 "the lateral horn, which is present only from T1 to L2, in the thoracic and "
                 "upper lumbar segments. The preganglionic parasympathetic neurons of the cord "
                 "lie in S2 to S4.">(),
    // 27
    question<'B',
        "    In an adult, a fracture of the C5 vertebral body crushes the spinal cord",
        "    lying opposite it. By the usual rule, which segment does it damage?",
        "",
        "      A. The C5 segment",
        "      B. The C6 segment",
        "      C. The C4 segment",
        "      D. The C8 segment",
        "      E. The T2 segment">
        .because<"After the early months of fetal life the spine grows longer than the "
                 "cord, so each segment comes to lie above the vertebra of the same "
                 "number, by about one level in the neck and by more and more lower "
                 "down. The body of C5 therefore faces mainly the C6 segment, while "
                 "the C5 segment lies higher, near the C4 vertebra.">(),
    // 28
    question<'A',
        "    Twitching, wasted hand muscles, brisk reflexes and intact sensation fit:",
        "",
        "      A. amyotrophic lateral sclerosis",
        "      B. an old attack of poliomyelitis",
        "      C. multiple sclerosis",
        "      D. myasthenia gravis",
        "      E. spinal muscular atrophy">
        .because<"Amyotrophic lateral sclerosis destroys motor neurons at two levels "
                 "at once, in the motor cortex and in the brain stem and ventral "
                 "horns, so one limb can show signs of both kinds side by side. "
                 "Sensory pathways are spared, unlike in multiple sclerosis, and "
                 "poliomyelitis kills only lower motor neurons.">(),
    // 29
    question<'C',
        "      In subacute combined degeneration due to vitamin B12 deficiency, which",
        "      parts of the spinal cord are mainly affected?",
        "",
        "        A. Ventral horns and ventral roots",
        "        B. Anterior white commissure and lateral horns",
        "        C. Dorsal columns and lateral corticospinal tracts",
        "        D. Spinothalamic tracts and substantia gelatinosa",
        "        E. Dorsal root ganglia and Lissauer's tract">
        .because<"Vitamin B12 is needed to make and keep myelin, and the long, "
                 "heavily myelinated fibers of the dorsal and lateral white columns "
                 "suffer first, mostly in the cervical and upper thoracic cord. The "
                 "gray matter and the ventral horns are largely spared.">(),
    // 30
    question<'E',
        "     Which finding favors a conus medullaris over a cauda equina lesion?",
        "",
        "        A. Severe burning pain shooting down both legs, worse than the",
        "           numbness",
        "        B. Loss of the knee jerks on both sides",
        "        C. Weakness and numbness that worsen slowly over months, more on",
        "           one side than the other",
        "        D. Weakness of hip flexion and knee extension on both sides",
        "        E. Early loss of bladder and bowel control, before any weakness",
        "           of the legs">
        .because<"The conus holds the sacral segments that control bladder, bowel "
                 "and the skin of the saddle, so a lesion there upsets those early "
                 "and on both sides, often with little pain. Lesions of the cauda "
                 "press on roots, giving severe root pain, patchy one-sided loss "
                 "and, when the upper lumbar roots are hit, weak hips and knees with "
                 "lost knee jerks.">(),
    // 31
    question<'B',
        "     An elderly man with cervical spondylosis falls and hyperextends his",
        "     neck. Which pattern best fits the resulting central cord syndrome?",
        "",
        "         A. Loss of vibration and position sense, with strength mostly kept",
        "         B. Weakness of the arms and hands much worse than of the legs",
        "         C. Pain and tingling down one arm, with strength largely kept",
        "         D. Weakness of the arm and leg on one side, the other side spared",
        "         E. Lasting loss of all movement and feeling below the neck">
        .because<"Hyperextension pinches the cord between bony spurs in front and "
                 "the buckled ligamentum flavum behind, and its center suffers most. "
                 "At neck level the central gray holds the motor neurons for the "
                 "arms and hands, and the corticospinal fibers injured around it matter "
                 "most for fine hand movement, so the arms are far weaker than the "
                 "legs. The legs often recover first, the hands last.">(),
    // 32
    question<'D',
        "    In the knee jerk, Ia afferents from quadriceps muscle spindles make",
        "    direct excitatory synapses on which neurons?",
        "",
        "       A. Gamma motor neurons supplying the spindles",
        "       B. Renshaw cells in the ventral horn",
        "       C. Preganglionic neurons of the lateral horn",
        "       D. Alpha motor neurons of the quadriceps",
        "       E. Alpha motor neurons of the hamstrings">
        .because<"The knee jerk has a single synapse: stretch of the quadriceps "
                 "spindles fires Ia fibers that excite the alpha motor neurons of "
                 "the same muscle, which contracts. The hamstrings relax because Ia "
                 "branches also excite inhibitory interneurons, so their inhibition "
                 "takes two synapses.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
