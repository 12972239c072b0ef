#pragma once

#include "bank/question.hpp"

// Cells of nervous system: questions 135 to 142.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord cells[] = {
    // 135
    question<'E',
        "    Action potentials normally start at the axon initial segment rather than",
        "    in the soma. Which feature of this segment chiefly explains this?",
        "",
        "      A. A thick myelin sheath covering it",
        "      B. A dense cluster of excitatory synapses on its surface",
        "      C. Abundant rough endoplasmic reticulum",
        "      D. A larger membrane surface area than the soma",
        "      E. A high density of voltage-gated sodium channels">
        .because<"The membrane of the initial segment holds voltage-gated sodium "
                 "channels at a density many times that of the soma, so its "
                 "threshold is the lowest in the neuron and summed synaptic "
                 "potentials fire a spike there first. The segment is bare of "
                 "myelin, and most excitatory synapses end on the dendrites "
                 "instead.">(),
    // 136
    question<'D',
        "    Rabies virus that enters nerve endings at a bite wound travels up the",
        "    axons to the spinal cord and brain. What carries it along the axons?",
        "",
        "        A. Kinesin motors walking along microtubules",
        "        B. Slow axonal transport along with the neurofilaments",
        "        C. Myosin motors walking along actin filaments",
        "        D. Dynein motors walking along microtubules",
        "        E. Diffusion through the axoplasm">
        .because<"In the axon the minus ends of the microtubules point to the cell "
                 "body, and dynein walks toward them, so it carries cargo from the "
                 "terminals back to the soma by fast retrograde transport; tetanus "
                 "toxin and herpes viruses travel the same way. Kinesin moves "
                 "cargo the opposite way, out toward the terminals.">(),
    // 137
    question<'A',
        "     A week after the sciatic nerve is cut, how do the cell bodies of the",
        "     motor neurons whose axons ran in it look under the microscope?",
        "",
        "        A. Swollen, with dispersed Nissl bodies and an eccentric nucleus",
        "        B. Shrunken and stained darkly, with a small and dense nucleus",
        "        C. Normal in size, with intact Nissl bodies and a central nucleus",
        "        D. Packed with lipofuscin, with the Nissl bodies unchanged",
        "        E. Split into two smaller neurons, each with its own nucleus">
        .because<"This is the axon reaction, also called central chromatolysis: "
                 "the cell body swells as it turns to making proteins for a new "
                 "axon, its stacks of rough endoplasmic reticulum (the Nissl bodies) "
                 "break up into fine granules, and the nucleus drifts to one side. A "
                 "shrunken, dark neuron with a dense nucleus is the picture of "
                 "ischemic injury instead.">(),
    // 138
    question<'D',
        "     Guillain-Barre syndrome slows nerve conduction by damaging which cells?",
        "",
        "        A. Oligodendrocytes, which speed conduction in the brain and cord",
        "        B. Astrocytes, which take up the glutamate released at synapses",
        "        C. Microglia, the resident immune cells of the brain and cord",
        "        D. Schwann cells, whose myelin lets impulses leap from node to node",
        "        E. Satellite cells, which surround the neuron cell bodies in ganglia">
        .because<"The syndrome is an immune attack on peripheral nerves, aimed "
                 "mainly at their myelin, which is made by Schwann cells; without "
                 "it conduction slows or is blocked. Oligodendrocytes make myelin "
                 "only inside the brain and cord, which the disease spares.">(),
    // 139
    question<'D',
        "     At a chemical synapse, what directly triggers the fusion of synaptic",
        "     vesicles with the presynaptic membrane?",
        "",
        "          A. Sodium entry through ligand-gated channels",
        "          B. Potassium leaving the terminal",
        "          C. Binding of transmitter to postsynaptic receptors",
        "          D. Calcium entry through voltage-gated calcium channels",
        "          E. Reuptake of transmitter into the terminal">
        .because<"When the action potential depolarizes the terminal, "
                 "voltage-gated calcium channels open near the docked vesicles, "
                 "and calcium binding to synaptotagmin sets off fusion through the "
                 "SNARE proteins. Sodium entry only depolarizes the terminal, and "
                 "the evoked release fails if calcium is kept out.">(),
    // 140
    question<'C',
        "     A protein-binding dye injected into the blood of an animal stains most",
        "     tissues but not the brain, apart from the circumventricular organs.",
        "     Which structure chiefly keeps the dye out of the brain?",
        "",
        "      A. Astrocyte end feet lying against the capillary wall",
        "      B. The basal lamina around the capillaries",
        "      C. Tight junctions between capillary endothelial cells",
        "      D. Pericytes wrapped around the capillaries",
        "      E. Fenestrations in the capillary endothelium">
        .because<"Brain capillary endothelial cells are sealed to each other by "
                 "continuous tight junctions and carry few transport vesicles, so "
                 "proteins cannot pass between or through them. The astrocyte end "
                 "feet help to induce the barrier but do not themselves hold back "
                 "large molecules, and the leaky, fenestrated capillaries of the "
                 "circumventricular organs let the dye in there.">(),
    // 141
    question<'E',
        "      Three weeks after the median nerve is cut at the wrist, a surgeon",
        "      explores the wound. Which statement best describes the part of the",
        "      nerve distal to the cut at this time?",
        "",
        "        A. Its axons and myelin are still intact, and the axons regrowing",
        "           from the proximal stump will fuse end to end with them to restore",
        "           conduction",
        "        B. Its myelin has broken down, but the axons within it remain intact",
        "           until regrowing sprouts reach them",
        "        C. Its Schwann cells have died, leaving scar tissue as the only path",
        "           for the regrowing axons",
        "        D. Its axons have broken down, but their myelin sheaths stay whole",
        "           as empty tubes, and none of its Schwann cells has divided or",
        "           moved from its place",
        "        E. Its axons and myelin have broken down, and its Schwann cells have",
        "           multiplied into columns that guide the regrowing sprouts">
        .because<"Axon and myelin break down; Schwann cells divide into guiding columns.">(),
    // 142
    question<'B',
        "    In multiple sclerosis, why does conduction slow or fail in bared axons?",
        "",
        "      A. Antibodies block the acetylcholine receptors on the bare axons",
        "      B. Current from the last intact node leaks out of the bare membrane,",
        "         and too little reaches the next node",
        "      C. The bare axons can no longer make transmitter at their endings",
        "      D. The impulse travels along the myelin sheath itself rather than",
        "         along the axon's membrane, and the sheath is gone",
        "      E. The scar tissue in the plaque blocks the impulse like an insulator">
        .because<"Myelin insulates each internode, so the current from one node flows "
                 "along the axon and excites the next. Bared of myelin, the internode "
                 "leaks current and more of it goes to charging the bare membrane, so "
                 "too little reaches the next node, which fires late or not at all: "
                 "conduction slows or fails. The impulse is carried by the axon, never "
                 "by the sheath, and the scar of a plaque does not itself block "
                 "impulses.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
