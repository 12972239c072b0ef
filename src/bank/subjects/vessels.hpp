#pragma once

#include "bank/question.hpp"

// Veins & arteries of CNS: questions 127 to 134.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord vessels[] = {
    // 127
    question<'D',
        "       The lateral lenticulostriate arteries arise from which vessel?",
        "",
        "          A. Anterior cerebral artery",
        "          B. Posterior cerebral artery",
        "          C. Basilar artery",
        "          D. Middle cerebral artery",
        "          E. Vertebral artery">,
    // 128
    question<'B',
        "      A stroke causes weakness and sensory loss in the right leg and foot,",
        "      with the face and arm largely spared. Which artery is likely blocked?",
        "",
        "          A. Right anterior cerebral artery",
        "          B. Left anterior cerebral artery",
        "          C. Left middle cerebral artery",
        "          D. Left posterior cerebral artery",
        "          E. Right middle cerebral artery">,
    // 129
    question<'C',
        "   Which vessel is NOT part of the arterial circle at the base of the brain?",
        "",
        "     A. Anterior communicating artery",
        "     B. Posterior communicating artery",
        "     C. Middle cerebral artery, first part",
        "     D. Posterior cerebral artery, first part",
        "     E. Anterior cerebral artery, first part">,
    // 130
    question<'E',
        "      The posterior inferior cerebellar artery is usually a branch of:",
        "",
        "           A. Basilar artery",
        "           B. Internal carotid artery",
        "           C. Posterior cerebral artery",
        "           D. Anterior spinal artery",
        "           E. Vertebral artery">,
    // 131
    question<'E',
        "       Which cranial nerve runs through the cavernous sinus itself, next to",
        "       the internal carotid artery, instead of in its lateral wall?",
        "",
        "         A. Oculomotor nerve",
        "         B. Trochlear nerve",
        "         C. Ophthalmic division of the trigeminal nerve",
        "         D. Maxillary division of the trigeminal nerve",
        "         E. Abducens nerve">,
    // 132
    question<'D',
        "       Hypertensive bleeds within the brain arise most often in which sites?",
        "",
        "         A. Frontal and temporal poles, on the undersurface of the brain",
        "         B. Corpus callosum, fornix and septum pellucidum",
        "         C. Cortex and white matter of the occipital and parietal lobes",
        "         D. Putamen, thalamus, pons and cerebellum",
        "         E. Medulla and the upper cervical cord">,
    // 133
    question<'A',
        "    An infarct in the territory of the anterior spinal artery damages the",
        "    thoracic cord. Which function is usually preserved below the lesion?",
        "",
        "      A. Vibration and joint position sense",
        "      B. Pain sensation",
        "      C. Temperature sensation",
        "      D. Voluntary movement of the legs",
        "      E. Voluntary control of the bladder">,
    // 134
    question<'E',
        "    A woman of 45 has a sudden, severe headache and a stiff neck. A scan",
        "    shows subarachnoid blood from a ruptured saccular (berry) aneurysm.",
        "    Which statement about such aneurysms is correct?",
        "",
        "      A. Most lie on the small cortical branches that run over the outer",
        "         surface of the hemispheres",
        "      B. Most are caused by infected emboli that weaken the artery wall",
        "      C. Most lie on the basilar artery and the other arteries of the",
        "         posterior fossa",
        "      D. Most lie on the vertebral arteries before they enter the skull",
        "      E. Most lie at branch points of the large arteries at the base of",
        "         the brain">,
};
// clang-format on

}  // namespace neurodrill::subjects
