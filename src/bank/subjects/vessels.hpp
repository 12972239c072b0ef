#pragma once

#include "bank/question.hpp"

// Veins & arteries of CNS: questions 127 to 134.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord vessels[] = {
    // 127
    question<'D',
        "       Blockage of one small lenticulostriate artery most typically causes:",
        "",
        "          A. loss of the opposite half of the field of vision in both eyes",
        "          B. a sudden, severe headache with vomiting and a stiff neck",
        "          C. loss of all feeling on the opposite side of the body",
        "          D. weakness of the opposite face, arm and leg, with feeling kept",
        "          E. a dilated pupil and a drooping eyelid on the same side">
        .because<"Most lenticulostriate arteries are thin end arteries that climb from "
                 "the middle cerebral artery into the basal ganglia and the internal "
                 "capsule, and the blockage of one leaves a small deep infarct, a "
                 "lacune. In the capsule the motor fibers for the face, arm and leg "
                 "run packed together, so one lacune there weakens the whole opposite "
                 "side while feeling is kept. Loss of all feeling alone comes instead "
                 "from a lacune in the thalamus, fed by other small arteries.">(),
    // 128
    question<'B',
        "      A stroke causes weakness and sensory loss in the right leg and foot,",
        "      with the face and arm largely spared. Which artery is likely blocked?",
        "",
        "          A. Right anterior cerebral artery",
        "          B. Left anterior cerebral artery",
        "          C. Left middle cerebral artery",
        "          D. Left posterior cerebral artery",
        "          E. Right middle cerebral artery">
        .because<"The cortex for the leg and foot lies on the medial surface of "
                 "the hemisphere, in the paracentral lobule, which the anterior "
                 "cerebral artery supplies. Motor and sensory pathways cross the "
                 "midline, so a deficit of the right leg points to the left "
                 "hemisphere.">(),
    // 129
    question<'C',
        "   Which artery is blocked if aphasia comes with a weak right face and arm?",
        "",
        "     A. The branch joined to its fellow by the anterior communicating artery",
        "     B. The branch formed where the basilar artery divides at its top",
        "     C. The branch continuing the internal carotid past the arterial circle",
        "     D. The branch leaving the lower basilar artery for the cerebellum",
        "     E. The branch linking the internal carotid to the posterior cerebral">
        .because<"The picture is that of the left middle cerebral artery, which "
                 "continues the internal carotid past the arterial circle and runs "
                 "out in the lateral sulcus to feed most of the lateral surface of the "
                 "hemisphere: the motor and sensory cortex for the face and arm and, "
                 "in the dominant hemisphere, the cortex for language. The posterior "
                 "communicating artery also leaves the internal carotid, but it runs "
                 "back to join the posterior cerebral artery and gives only small deep "
                 "branches, none to the cortex.">(),
    // 130
    question<'E',
        "      The posterior inferior cerebellar artery is usually a branch of:",
        "",
        "           A. Basilar artery",
        "           B. Internal carotid artery",
        "           C. Posterior cerebral artery",
        "           D. Anterior spinal artery",
        "           E. Vertebral artery">
        .because<"The posterior inferior cerebellar artery usually leaves the "
                 "vertebral artery shortly before the two vertebrals join at the "
                 "lower border of the pons. It feeds the dorsolateral medulla and "
                 "the underside of the cerebellum. The basilar artery gives the "
                 "anterior inferior and the superior cerebellar arteries instead.">(),
    // 131
    question<'E',
        "       Which cranial nerve runs through the cavernous sinus itself, next to",
        "       the internal carotid artery, instead of in its lateral wall?",
        "",
        "         A. Oculomotor nerve",
        "         B. Trochlear nerve",
        "         C. Ophthalmic division of the trigeminal nerve",
        "         D. Maxillary division of the trigeminal nerve",
        "         E. Abducens nerve">
        .because<"The abducens nerve lies within the sinus itself, right beside "
                 "the carotid, so an aneurysm or clot in the sinus often affects "
                 "it first. The oculomotor and trochlear nerves and the ophthalmic "
                 "and maxillary divisions of the trigeminal run in the lateral "
                 "wall, farther from the artery.">(),
    // 132
    question<'D',
        "       Hypertensive bleeds within the brain arise most often in which sites?",
        "",
        "         A. Orbital frontal and anterior temporal cortex",
        "         B. Corpus callosum, fornix and septum pellucidum",
        "         C. Cortex and white matter of the occipital and parietal lobes",
        "         D. Putamen, thalamus, pons and cerebellum",
        "         E. Medulla and the upper cervical cord">
        .because<"Deep hypertensive bleeds come from small penetrating arteries that leave "
                 "large vessels at a right angle, such as the lenticulostriate branches, to "
                 "feed the putamen, thalamus, pons and cerebellum. Years of high pressure "
                 "damage their walls by lipohyalinosis and arteriolosclerosis until one "
                 "ruptures; the tiny Charcot-Bouchard aneurysms once blamed are now a disputed "
                 "cause. Bleeds near the surface of the lobes in older people come more often "
                 "from amyloid angiopathy.">(),
    // 133
    question<'A',
        "    An infarct in the territory of the anterior spinal artery damages the",
        "    thoracic cord. Which function is usually preserved below the lesion?",
        "",
        "      A. Vibration and joint position sense",
        "      B. Pain sensation",
        "      C. Temperature sensation",
        "      D. Voluntary movement of the legs",
        "      E. Voluntary control of the bladder">
        .because<"The anterior spinal artery feeds about the front two thirds of "
                 "the cord, with the anterior horns, the corticospinal and "
                 "spinothalamic tracts and the pathways for the bladder. The back "
                 "third, with the fibers for vibration and position sense, is fed "
                 "by the two posterior spinal arteries and escapes.">(),
    // 134
    question<'E',
        "    A woman of 45 has a sudden, severe headache and a stiff neck. A scan",
        "    shows subarachnoid blood from a ruptured saccular (berry) aneurysm.",
        "    Which statement about such aneurysms is correct?",
        "",
        "      A. Most are already present at birth, and they seldom grow or change",
        "         in adult life",
        "      B. Most are caused by infected emboli that weaken the artery wall",
        "      C. Most lie on the basilar artery and the other arteries of the",
        "         posterior fossa",
        "      D. Most lie on the vertebral arteries before they enter the skull",
        "      E. Most lie at branch points of the large arteries at the base of",
        "         the brain">
        .because<"Saccular aneurysms grow where the muscle layer of the wall is "
                 "thin, at forks and branch points of the large arteries around "
                 "the arterial circle, most often at the anterior communicating "
                 "artery. About nine in ten lie in the carotid territory, so the "
                 "posterior fossa holds only a minority.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
