#pragma once

#include "bank/question.hpp"

// Auditory & Vestibular: questions 75 to 82.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord auditory_vestibular[] = {
    // 75
    question<'C',
        "    Which statement about the basilar membrane of the cochlea is correct?",
        "",
        "     A. It separates the scala vestibuli from the scala media and is",
        "        bathed in endolymph on both of its surfaces",
        "     B. It is the gel-like sheet in which the tips of the tallest",
        "        stereocilia of the outer hair cells are embedded",
        "     C. It is narrow and stiff at the base of the cochlea and wide and",
        "        flexible at the apex",
        "     D. It is a thin plate of bone that winds around the modiolus from",
        "        the base of the cochlea to its apex, carrying the nerve fibers",
        "        of the spiral ganglion",
        "     E. It closes the round window of the cochlea">
        .because<"The basilar membrane is narrow and stiff at the base and wide and slack at "
                 "the apex, so high tones move it most near the base and low tones near the "
                 "apex. It lies between the scala media and the scala tympani and carries the "
                 "spiral organ; the gel-like sheet that holds the tips of the tallest outer "
                 "hair cell stereocilia is the tectorial membrane.">(),
    // 76
    question<'D',
        "      Neurons of the medial superior olive help to locate a sound source",
        "      in the horizontal plane. Which cue do they chiefly detect?",
        "",
        "           A. A difference in loudness between the two ears",
        "           B. The filtering of the sound by the folds of the outer ear",
        "           C. A difference in duration between the two ears",
        "           D. A difference in arrival time between the two ears",
        "           E. A difference in pitch between the two ears">
        .because<"These neurons fire most when their inputs arrive together, so they act as "
                 "detectors of the tiny delays with which a sound reaches one ear after the "
                 "other, the main cue for low tones. Differences in loudness, which matter "
                 "more for high tones, are the work of the lateral superior olive.">(),
    // 77
    question<'C',
        "    Fibers of the auditory radiation ascend from the thalamus. In which",
        "    region of the cerebral cortex do most of them end?",
        "",
        "      A. Postcentral gyrus, just behind the central sulcus",
        "      B. Cingulate gyrus, just above the corpus callosum",
        "      C. Transverse temporal gyri, deep in the lateral sulcus",
        "      D. Supramarginal gyrus, around the end of the lateral sulcus",
        "      E. Angular gyrus, at the end of the superior temporal sulcus">
        .because<"The auditory radiation runs from the medial geniculate body under the "
                 "lentiform nucleus to the transverse gyri on the upper surface of the "
                 "temporal lobe, hidden in the lateral sulcus. These gyri hold the primary "
                 "auditory cortex, area 41, whereas the angular and supramarginal gyri are "
                 "association cortex of the parietal lobe.">(),
    // 78
    question<'A',
        "    Ice water is run into the right ear of a comatose man whose brain stem",
        "    still works after an overdose. What do his eyes do?",
        "",
        "     A. Both drift slowly to the right and hold there a minute or more",
        "     B. Both beat in nystagmus with quick phases to the left",
        "     C. Both drift slowly downward and hold there a minute or more",
        "     D. The right eye alone turns outward, and the left eye stays still",
        "     E. Neither eye moves at all">
        .because<"Cold water cools the endolymph next to the ear canal, and its flow "
                 "lowers the firing of the right vestibular nerve as a turn of the "
                 "head to the left would. The reflex pathway through the brain stem "
                 "then drives both eyes slowly to the right, toward the cold ear. The "
                 "quick phases back to the left need an awake, working cortex, so in "
                 "coma the eyes stay turned for as long as the cold acts.">(),
    // 79
    question<'B',
        "      A patient has a purely conductive hearing loss in the left ear. Which",
        "      result of the tuning fork tests of Weber and Rinne is expected?",
        "",
        "         A. Weber louder in the right ear; Rinne negative on the left",
        "         B. Weber louder in the left ear; Rinne negative on the left",
        "         C. Weber louder in the left ear; Rinne positive on both sides",
        "         D. Weber louder in the right ear; Rinne positive on both sides",
        "         E. Weber heard in the midline; Rinne negative on the right">
        .because<"A conductive loss weakens sound that reaches the cochlea through the ear "
                 "canal and middle ear, but not sound carried to it through the bone of the "
                 "skull, so on the left the fork is heard better on the mastoid than beside "
                 "the ear: Rinne is negative there and stays positive on the normal right "
                 "side. In the Weber test the fork on the forehead sounds louder in the "
                 "affected left ear, which is spared the masking noise of the room.">(),
    // 80
    question<'C',
        "    A 50-year-old man has had slowly worsening hearing loss and ringing in",
        "    his right ear for two years. Audiometry shows a sensorineural loss on",
        "    the right. He now also has numbness of the right side of his face and an",
        "    unsteady gait. Which lesion is most likely?",
        "",
        "      A. Otosclerosis fixing the right stapes footplate in the oval window",
        "      B. Infarct of the right lateral medulla",
        "      C. Vestibular schwannoma at the right cerebellopontine angle",
        "      D. Endolymphatic hydrops of the right inner ear",
        "      E. Demyelination of the medial longitudinal fasciculus">
        .because<"A schwannoma of the vestibular nerve grows slowly in the internal acoustic "
                 "meatus, so hearing loss and ringing come first. As it fills the "
                 "cerebellopontine angle it presses on the trigeminal nerve and the "
                 "cerebellum, numbing the face and making the gait unsteady. Endolymphatic "
                 "hydrops gives attacks of vertigo but no numbness.">(),
    // 81
    question<'B',
        "      Turning the head to look left and right (rotation about a vertical",
        "      axis) mainly stimulates the hair cells of which vestibular receptor?",
        "",
        "        A. Macula of the utricle",
        "        B. Crista ampullaris of the lateral semicircular canal",
        "        C. Macula of the saccule",
        "        D. Crista ampullaris of the posterior semicircular canal",
        "        E. Spiral organ in the basal turn of the cochlea">
        .because<"Each semicircular canal senses turning in its own plane, and the lateral "
                 "canals lie nearly horizontal, so rotation about a vertical axis moves "
                 "their endolymph most. The maculae of the utricle and saccule sense tilt "
                 "and straight-line acceleration instead.">(),
    // 82
    question<'C',
        "      After weeks of gentamicin, a woman has lost the vestibulo-ocular",
        "      reflex on both sides. What is she most likely to notice?",
        "",
        "         A. Double vision whenever she looks to either side",
        "         B. Drooping of both eyelids that worsens as the day goes on",
        "         C. Objects seem to jump and blur with each step she takes",
        "         D. A dark patch in the center of the field of each eye",
        "         E. Eyes that cannot follow a slowly moving target">
        .because<"The reflex turns the eyes against each movement of the head, at the "
                 "same speed, so that the image holds still on the retina. Without it, "
                 "every step jolts the image across the retina and the scene seems to "
                 "bounce, while vision stays clear with the head at rest. Following a "
                 "moving target is the work of another system and is kept.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
