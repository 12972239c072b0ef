#pragma once

#include "bank/question.hpp"

// The cranial nerves: questions 117 to 126.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord cranial_nerves[] = {
    // 117
    question<'C',
        "     Touching the back of the pharynx makes the palate rise and the patient",
        "     gag. Which nerves form the afferent and efferent limbs of this reflex?",
        "",
        "       A. Facial nerve; accessory nerve",
        "       B. Vagus nerve; hypoglossal nerve",
        "       C. Glossopharyngeal nerve; vagus nerve",
        "       D. Maxillary division of the trigeminal nerve; facial nerve",
        "       E. Glossopharyngeal nerve; hypoglossal nerve">
        .because<"The glossopharyngeal nerve carries touch from the back of the "
                 "pharynx to the brain stem, and vagal motor fibers raise the soft "
                 "palate and tighten the pharynx in reply. The hypoglossal nerve moves "
                 "only the tongue.">(),
    // 118
    question<'C',
        "    Which signs follow a lesion of the left nucleus ambiguus?",
        "",
        "      A. The uvula is drawn to the left as the palate rises, while the",
        "         voice and swallowing stay normal",
        "      B. The uvula is drawn to the left as the palate rises, with a hoarse",
        "         voice and trouble swallowing",
        "      C. The uvula is drawn to the right as the palate rises, with a",
        "         hoarse voice and trouble swallowing",
        "      D. The uvula is drawn to the right as the palate rises, while the",
        "         voice and swallowing stay normal",
        "      E. The palate rises evenly with the uvula in the midline, but the",
        "         voice is hoarse and the left vocal fold lies still, while",
        "         swallowing stays normal">
        .because<"The nucleus ambiguus supplies the muscles that raise the palate, "
                 "narrow the pharynx and move the vocal folds, so its loss on one side "
                 "makes the voice hoarse and swallowing hard. The intact levator of "
                 "the palate then pulls the uvula toward its own side, away from the "
                 "lesion.">(),
    // 119
    question<'A',
        "    Taste fibers from the tongue and the epiglottis enter the brain stem in",
        "    three cranial nerves. In which nucleus do they end, and where is it?",
        "",
        "         A. Solitary nucleus, around the tract of the same name in the",
        "            dorsal medulla",
        "         B. Main sensory nucleus of the trigeminal nerve, in the lateral",
        "            part of the pontine tegmentum",
        "         C. Nucleus ambiguus, deep in the reticular formation of the",
        "            lateral medulla",
        "         D. Hypoglossal nucleus, under the floor of the fourth ventricle",
        "         E. Dorsal motor nucleus of the vagus, in the medulla">
        .because<"Taste fibers of the facial, glossopharyngeal and vagus nerves run in the "
                 "solitary tract and end in the rostral part of the nucleus around it. Its "
                 "caudal part takes in signals from the heart, lungs and gut. The dorsal motor "
                 "nucleus of the vagus beside it sends out parasympathetic fibers and receives "
                 "no taste.">(),
    // 120
    question<'E',
        "    Which muscle is supplied by the trochlear nerve?",
        "",
        "       A. Inferior oblique",
        "       B. Lateral rectus",
        "       C. Superior rectus",
        "       D. Levator palpebrae superioris",
        "       E. Superior oblique">
        .because<"The superior oblique is the muscle of the trochlea, the fibrocartilaginous "
                 "pulley on the upper inner wall of the orbit around which its tendon turns back "
                 "to the "
                 "eye, and the nerve is named after that pulley. Pulling from in front, it "
                 "lowers the eye most when the eye is turned toward the nose. The inferior "
                 "oblique, which raises the eye in that position, is supplied by the "
                 "oculomotor nerve.">(),
    // 121
    question<'A',
        "    Which nerves form the afferent and efferent limbs of the corneal reflex?",
        "",
        "      A. Ophthalmic division of the trigeminal nerve; facial nerve",
        "      B. Optic nerve; oculomotor nerve",
        "      C. Facial nerve; trigeminal nerve",
        "      D. Maxillary division of the trigeminal nerve; oculomotor nerve",
        "      E. Oculomotor nerve; abducens nerve">
        .because<"Touch on the cornea excites fibers of the ophthalmic division, and "
                 "the brain stem relays it to both facial nuclei, whose orbicularis "
                 "oculi muscles close both eyes. The oculomotor nerve lifts the lid "
                 "and so takes no part in closing it.">(),
    // 122
    question<'C',
        "  Side-by-side double vision is worst on gaze to the left, and the left eye",
        "  rests turned slightly in. Which nerve is damaged?",
        "",
        "     A. Left oculomotor nerve",
        "     B. Right abducens nerve",
        "     C. Left abducens nerve",
        "     D. Left trochlear nerve",
        "     E. Right oculomotor nerve">
        .because<"The abducens nerve moves the eye outward through the lateral rectus, "
                 "so its palsy leaves that eye turned in. The images lie side by side "
                 "and part most when the patient looks toward the weak side, here the "
                 "left.">(),
    // 123
    question<'B',
        "    Weeks after a right hypoglossal nerve lesion the protruded tongue will:",
        "",
        "      A. Deviate to the right, with no wasting of either half",
        "      B. Deviate to the right, with wasting of the right half",
        "      C. Deviate to the left, with wasting of the right half",
        "      D. Deviate to the left, with no wasting of either half",
        "      E. Stay in the midline but lose taste on the right half">
        .because<"Each genioglossus pushes the tongue forward and toward the opposite "
                 "side, so when one is paralyzed the healthy one pushes the tongue "
                 "over to the weak side. A lower motor neuron lesion also wastes the "
                 "muscle of its own half within weeks.">(),
    // 124
    question<'E',
        "    A right facial palsy comes with hyperacusis and loss of taste on the",
        "    front of the tongue, but tears flow normally. Where is the lesion?",
        "",
        "      A. Between the nerve to stapedius and the chorda tympani",
        "      B. At the geniculate ganglion, where the facial canal bends",
        "      C. Between the chorda tympani and the stylomastoid foramen",
        "      D. In the internal acoustic meatus, beside the vestibulocochlear nerve",
        "      E. Between the geniculate ganglion and the nerve to stapedius">
        .because<"Along the facial canal the nerve gives off, in turn, the greater "
                 "petrosal nerve for tears at the geniculate ganglion, the nerve to "
                 "stapedius and then the chorda tympani for taste. Normal tears put "
                 "the lesion past the ganglion, and hyperacusis puts it above the "
                 "nerve to stapedius.">(),
    // 125
    question<'D',
        "    Injury to the accessory nerve in the posterior triangle causes:",
        "",
        "      A. Weak chewing on the injured side, with the jaw pulled toward that",
        "         side on opening",
        "      B. Paralysis of the diaphragm on the injured side",
        "      C. Numbness over the ear lobe and the angle of the jaw",
        "      D. A drooping shoulder and weak shrugging on the injured side",
        "      E. Weak flexion of the elbow, with loss of the biceps tendon reflex",
        "         on the injured side">
        .because<"In the posterior triangle the nerve runs close under the skin to the "
                 "trapezius, whose loss lets the shoulder droop and weakens shrugging. The "
                 "sternocleidomastoid is usually spared, as its branch leaves higher up. The "
                 "nerve carries no fibers for the skin, so no area goes numb.">(),
    // 126
    question<'C',
        "     A woman is hoarse, chokes on food and turns her head weakly to the",
        "     right; pain sense, tongue and face are normal. Where is the lesion?",
        "",
        "       A. In the left lateral medulla,",
        "          taking the nucleus ambiguus and the tracts beside it",
        "       B. At the left hypoglossal canal,",
        "          in the occipital bone beside the foramen magnum",
        "       C. At the left jugular foramen,",
        "          where the sigmoid sinus becomes the internal jugular vein",
        "       D. In the upper cervical cord on the left,",
        "          among the motor neurons whose axons rise",
        "          through the foramen magnum as the accessory nerve",
        "       E. In the left cavernous sinus, beside the internal carotid">
        .because<"The glossopharyngeal, vagus and accessory nerves pass through the "
                 "jugular foramen, so a mass there weakens the pharynx, larynx and left "
                 "sternocleidomastoid, which turns the head to the right. A lateral "
                 "medullary lesion would dull pain sense and spare that muscle.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
