#pragma once

#include "bank/question.hpp"

// Olfaction: questions 67 to 74.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord olfaction[] = {
    // 67
    question<'B',
        "    Olfactory receptor neurons differ from almost all other neurons of the",
        "    adult nervous system. In which respect?",
        "",
        "      A. They are multipolar cells with many branched dendrites",
        "      B. They are replaced throughout life from basal stem cells",
        "      C. Their axons are thickly myelinated by Schwann cells",
        "      D. Their cell bodies lie in the olfactory bulb",
        "      E. They release acetylcholine at their synapses">
        .because<"Basal cells of the olfactory epithelium keep dividing, so receptor neurons "
                 "worn out by their exposed life are replaced every month or two. The "
                 "receptor neurons are bipolar, with one dendrite to the surface of the "
                 "mucosa and a thin unmyelinated axon.">(),
    // 68
    question<'A',
        "    After a fall onto the back of his head, a cyclist finds that food has",
        "    lost its flavor and he cannot smell coffee, although he still tastes",
        "    sweet, salty and bitter normally. What is the most likely cause?",
        "",
        "        A. Torn olfactory nerve fibers at the cribriform plate",
        "        B. Damage to the chorda tympani in the middle ear",
        "        C. Infarction of the piriform cortex on one side",
        "        D. Injury to the maxillary nerve in the foramen rotundum",
        "        E. Damage to the mediodorsal nucleus of the thalamus">
        .because<"Most of what we call flavor is smell, from odors that rise to the nose "
                 "from the back of the mouth, whereas sweet, salty and bitter travel in "
                 "other nerves and are spared. A blow to the back of the head jolts the "
                 "brain forward and back and shears the fine olfactory filaments as they "
                 "pass through the bone. Loss of piriform cortex on one side hardly dulls "
                 "smell, since the intact side still serves it.">(),
    // 69
    question<'E',
        "     Which statement about the glomeruli of the olfactory bulb is correct?",
        "",
        "        A. They are clusters of the cell bodies of the olfactory receptor",
        "           neurons",
        "        B. They lie in the deepest layer of the bulb, beneath the layer of",
        "           mitral cell bodies",
        "        C. Each holds the cell bodies of several hundred mitral cells,",
        "           packed close together",
        "        D. They are found in the piriform cortex",
        "        E. Each receives the axons of many receptor neurons that all express",
        "           the same odorant receptor">
        .because<"Receptor neurons that carry one receptor type are scattered over the nasal "
                 "epithelium, yet their axons converge on only a few glomeruli in each bulb, "
                 "so each glomerulus stands for one receptor. Glomeruli lie just under the "
                 "layer of incoming nerve fibers and are tangles of synapses, not groups of "
                 "cell bodies.">(),
    // 70
    question<'D',
        "    Smell differs from the other senses in that the olfactory bulb projects",
        "    to cortex without a first relay in the thalamus. By which route does",
        "    olfactory information then reach the orbitofrontal cortex?",
        "",
        "      A. Through the ventral posteromedial nucleus of the thalamus",
        "      B. From the hippocampus, via the fornix and mammillary bodies",
        "      C. From the olfactory tubercle, via the anterior thalamic nucleus",
        "      D. From piriform cortex, directly and via the mediodorsal thalamus",
        "      E. From the cortical amygdala, via the stria terminalis">
        .because<"Piriform cortex, the main target of the olfactory tract, sends fibers "
                 "straight to the orbitofrontal cortex and also to the mediodorsal nucleus, "
                 "which projects to the same area. Thus the thalamic step comes after a "
                 "first cortical stage, not before it.">(),
    // 71
    question<'A',
        "    A man has brief attacks that begin with an unpleasant smell of burning",
        "    rubber, followed by lip smacking, chewing movements and impaired",
        "    awareness. Where is the lesion causing these attacks most likely to be?",
        "",
        "      A. Uncus and medial part of the temporal lobe",
        "      B. Occipital pole",
        "      C. Precentral gyrus of the frontal lobe",
        "      D. Vermis of the cerebellum",
        "      E. Olfactory epithelium of the roof of the nasal cavity">
        .because<"Primary olfactory cortex lies on and around the uncus, so seizures that "
                 "start there often open with a brief, foul smell. As the discharge spreads "
                 "through the medial temporal lobe, awareness dims and automatic chewing and "
                 "lip smacking follow. A fault in the nose could give a false smell but not "
                 "the rest of the attack.">(),
    // 72
    question<'B',
        "      Which cells send their axons from the olfactory bulb through the",
        "      olfactory tract to the olfactory cortex?",
        "",
        "        A. Granule and periglomerular cells",
        "        B. Mitral and tufted cells",
        "        C. Receptor neurons and their ensheathing glia",
        "        D. Neurons of the olfactory tubercle",
        "        E. Pyramidal cells of the piriform cortex">
        .because<"Mitral and tufted cells are the only neurons of the bulb whose axons "
                 "leave it, running back in the olfactory tract to the olfactory "
                 "cortex. Granule and periglomerular cells are local inhibitory "
                 "neurons of the bulb, and granule cells have no axon at all.">(),
    // 73
    question<'A',
        "    Herpes simplex encephalitis has destroyed the front of both temporal",
        "    lobes. Which group of signs may this damage produce?",
        "",
        "       A. Mouthing of objects, indiscriminate sexual behavior, placidity,",
        "          and failure to recognize familiar objects by sight",
        "       B. Inability to write and to calculate, with confusion of left",
        "          and right and failure to name the fingers",
        "       C. Blindness in both halves of the visual field, which the patient",
        "          denies, describing surroundings that he cannot see",
        "       D. Inability to move the gaze at will to a target, misreaching for",
        "          objects under visual guidance, and seeing only one object of",
        "          a scene at a time",
        "       E. Lying awake but silent and motionless, following people with",
        "          the eyes yet making no attempt to speak or move">
        .because<"This is the Kluver-Bucy syndrome. With the limbic parts of both temporal poles "
                 "lost, the patient is tame, oral and sexually indiscriminate; with the inferior "
                 "temporal cortex lost, seen objects go unrecognized.">(),
    // 74
    question<'D',
        "     Left anosmia, left optic atrophy, right papilledema: where is the mass?",
        "",
        "        A. Left cavernous sinus",
        "        B. Pituitary fossa",
        "        C. Left optic canal",
        "        D. Floor of the left anterior cranial fossa",
        "        E. Left orbit, inside the cone of the rectus muscles">
        .because<"A mass on the floor of the left anterior cranial fossa, such as a "
                 "meningioma of the olfactory groove, presses on the left olfactory bulb "
                 "and tract, so that smell is lost on that side, and on the left optic "
                 "nerve, which wastes. As the mass grows it raises the pressure in the skull, "
                 "so the right disc swells, while the wasted left nerve has too few working "
                 "axons to swell. A mass in the left optic canal could waste that nerve but "
                 "would spare smell and the right disc.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
