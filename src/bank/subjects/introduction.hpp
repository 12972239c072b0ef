#pragma once

#include "bank/question.hpp"

// Introduction: questions 1 to 12.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord introduction[] = {
    // 1
    question<'E',
        "    In normal-pressure hydrocephalus of older adults, the ventricles are",
        "    large but the pressure at lumbar puncture is normal. Its triad is:",
        "",
        "      A. headache on waking, vomiting and swelling of both optic discs",
        "      B. memory loss, visual hallucinations and swings in alertness",
        "      C. confusion, drowsiness and headache some weeks after a minor fall",
        "      D. early falls, a stiff upright neck and a palsy of downward gaze",
        "      E. a wide-based, magnetic gait, urinary incontinence and dementia">
        .because<"Fluid gathers in all the ventricles without a lasting rise in "
                 "pressure, and the stretched white matter around them carries "
                 "fibers for walking, bladder control and thought. Draining some "
                 "fluid by lumbar puncture often eases the gait, and a shunt can "
                 "give lasting help. Headache, vomiting and swollen discs would mean "
                 "raised pressure.">(),
    // 2
    question<'E',
        "       A young child has a steadily enlarging head. Imaging shows that both",
        "       lateral ventricles and the third ventricle are greatly dilated, while",
        "       the fourth ventricle is of normal size. Where is the flow of",
        "       cerebrospinal fluid most likely to be blocked?",
        "",
        "           A. At the interventricular foramina, as from a tumor growing in",
        "              the roof of the third ventricle",
        "           B. At the median and lateral apertures of the fourth ventricle,",
        "              as from adhesions after meningitis",
        "           C. At the arachnoid granulations of the superior sagittal sinus,",
        "              as from a subarachnoid hemorrhage",
        "           D. In the central canal of the spinal cord",
        "           E. In the cerebral aqueduct, as from scarring after an infection",
        "              of the ventricles">
        .because<"Only the ventricles upstream of a block swell: a wide third beside a normal "
                 "fourth puts the block in the cerebral aqueduct, which joins the two. A block "
                 "at the outlets of the fourth would widen it as well.">(),
    // 3
    question<'A',
        "      Why can lumbar puncture be fatal with a mass in the posterior fossa?",
        "",
        "         A. It can draw the cerebellar tonsils into the foramen magnum",
        "         B. It can draw the uncus down beside the midbrain",
        "         C. It can draw the cingulate gyrus under the free edge of the falx",
        "         D. It can push the vermis upward over the midbrain",
        "         E. It can draw the midbrain and diencephalon straight down">
        .because<"Letting fluid out below lowers the pressure in the spinal canal, so "
                 "a mass in the posterior fossa drives the cerebellar tonsils down "
                 "into the foramen magnum, where they squeeze the medulla and can stop "
                 "breathing. The uncus and the midbrain are forced down only by a mass "
                 "above them, in the cerebrum, and a fall of pressure below draws "
                 "nothing upward.">(),
    // 4
    question<'B',
        "    In the forebrain (cerebrum and diencephalon), rostral to the bend in the",
        "    neuraxis, the term dorsal means which direction?",
        "",
        "      A. Anterior",
        "      B. Superior",
        "      C. Posterior",
        "      D. Inferior",
        "      E. Medial">
        .because<"The neuraxis bends forward where the midbrain meets the "
                 "diencephalon, so in the forebrain the dorsal surface faces the top "
                 "of the head. In the brain stem and spinal cord, below the bend, "
                 "dorsal means toward the back.">(),
    // 5
    question<'D',
        "  Which vessel, when torn, gives an epidural hematoma with a lucid interval?",
        "",
        "          A. Superficial temporal artery",
        "          B. Internal carotid artery",
        "          C. Middle cerebral artery",
        "          D. Middle meningeal artery",
        "          E. Lenticulostriate arteries">
        .because<"The middle meningeal artery runs in a groove on the inner table of "
                 "the skull under the thin bone of the pterion, so a fracture there "
                 "can tear it. Its blood strips the dura from the bone as the clot "
                 "slowly grows, which is why the patient may stay lucid for some "
                 "hours before worsening.">(),
    // 6
    question<'D',
        "     Which statement correctly contrasts the autonomic motor division with",
        "     the somatic motor division of the nervous system?",
        "",
        "        A. Somatic motor neurons release norepinephrine onto the skeletal",
        "           muscle fibers they supply",
        "        B. Autonomic motor neurons supply skeletal muscle as well as smooth",
        "           muscle, cardiac muscle and glands",
        "        C. Autonomic motor neurons work with no control from the brain",
        "        D. Autonomic motor neurons inhibit some of their targets, which",
        "           somatic motor neurons never do",
        "        E. Cutting all the autonomic nerves of the heart stops its beat, as",
        "           cutting its nerve paralyzes a skeletal muscle">
        .because<"Autonomic neurons excite some targets and inhibit others: "
                 "parasympathetic fibers slow the heart, sympathetic ones relax the "
                 "gut wall. Somatic motor neurons only excite skeletal muscle, through "
                 "acetylcholine, so a muscle relaxes only when they fall silent. A "
                 "heart cut off from its nerves still beats on its own.">(),
    // 7
    question<'B',
        "    Which of the following is part of the central nervous system?",
        "",
        "       A. The dorsal root ganglia, which lie in the intervertebral foramina",
        "          and contain the cell bodies of the primary sensory neurons that",
        "          carry touch and pain",
        "       B. The retina and the optic nerve, which carries the axons of the",
        "          retinal ganglion cells to the optic chiasm",
        "       C. The paravertebral sympathetic chain, which runs alongside the",
        "          vertebral bodies from the neck to the coccyx",
        "       D. The spinal nerves and their dorsal and ventral rami",
        "       E. The myenteric and submucosal plexuses of the gut wall">
        .because<"The retina grows out of the embryonic forebrain, so it and the "
                 "optic nerve belong to the central nervous system, and the nerve is "
                 "sheathed by the meninges. Ganglia, spinal nerves and the plexuses "
                 "of the gut all lie outside it.">(),
    // 8
    question<'E',
        "    Which is the classic early sign of herniation of the uncus on one side?",
        "",
        "      A. Vertical double vision, eased by tilting the head to the other side",
        "      B. Loss of the opposite half of the visual field in both eyes",
        "      C. The eye on the same side cannot be turned outward",
        "      D. Clumsy, shaky movements of the arm and leg on the same side",
        "      E. A dilated pupil, slow to react to light, on the same side">
        .because<"Pressure on the oculomotor nerve first hits the pupil fibers that "
                 "run near its surface, so the pupil on that side widens and reacts "
                 "slowly before the eye movements fail. The trochlear nerve and the "
                 "posterior cerebral artery pass nearby but give no early sign.">(),
    // 9
    question<'B',
        "    Which fold of dura mater lies between the occipital lobes and the",
        "    posterior cranial fossa, its free edge curving around the midbrain?",
        "",
        "      A. Falx cerebri",
        "      B. Tentorium cerebelli",
        "      C. Falx cerebelli",
        "      D. Diaphragma sellae",
        "      E. Trigeminal (Meckel's) cave">
        .because<"The tentorium is a tent-shaped sheet that roofs over the posterior "
                 "cranial fossa and holds up the occipital lobes, and its free edge "
                 "bounds the opening through which the midbrain passes. The two "
                 "falces hang vertically in the midline, and the diaphragma sellae "
                 "covers the pituitary fossa.">(),
    // 10
    question<'D',
        "     Bridging veins running from the cerebral cortex to the superior",
        "     sagittal sinus are torn in a fall. Where does blood collect?",
        "",
        "        A. In the epidural space, stripping the dura from the inner table",
        "           of the skull",
        "        B. Within the subarachnoid space, spreading into the sulci and the",
        "           basal cisterns",
        "        C. Within the frontal lobe, as an intracerebral hematoma",
        "        D. Between the dura and the arachnoid, spreading as a crescent over",
        "           the hemisphere",
        "        E. Beneath the galea of the scalp, outside the skull">
        .because<"Bridging veins cross the weak boundary between the dura and the "
                 "arachnoid on their way to the sinus, so their blood splits that "
                 "boundary and spreads widely over the hemisphere, unchecked by the "
                 "sutures. A clot outside the dura is instead held to a lens shape "
                 "where the dura is fixed at the sutures.">(),
    // 11
    question<'A',
        "      Most of the cerebrospinal fluid is secreted by the:",
        "",
        "          A. choroid plexuses of the ventricles",
        "          B. arachnoid granulations",
        "          C. ependyma of the central canal",
        "          D. pia mater over the cerebral cortex",
        "          E. dural venous sinuses">
        .because<"The choroid plexuses are tufts of capillaries covered by a "
                 "secreting epithelium, and those of the lateral ventricles make the "
                 "largest share of the fluid. The arachnoid granulations do the "
                 "reverse job, letting the fluid back into the venous sinuses.">(),
    // 12
    question<'E',
        "    Compared with blood, normal cerebrospinal fluid contains:",
        "",
        "       A. protein at about half the plasma level, with glucose about equal",
        "          to that of blood",
        "       B. about a tenth of the plasma protein, with glucose about twice that",
        "          of blood",
        "       C. protein close to the plasma level, with glucose about a fifth that",
        "          of blood",
        "       D. little protein but many neutrophils, with glucose as in blood",
        "       E. very little protein and few cells, with glucose about two thirds",
        "          that of blood">
        .because<"The barriers between blood and fluid hold back nearly all plasma protein and "
                 "cells, so normal fluid has very little of either. Glucose crosses only on "
                 "carriers, which saturate, and the brain keeps using it, so the fluid's level "
                 "follows that of blood but stays near two thirds of it rather than equal. Many "
                 "neutrophils with a low glucose would point to bacterial meningitis.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
