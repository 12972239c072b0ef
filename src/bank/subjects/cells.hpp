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
        "      E. A high density of voltage-gated sodium channels">,
    // 136
    question<'D',
        "    Rabies virus and tetanus toxin taken up at nerve terminals reach the",
        "    neuron's cell body by which mechanism?",
        "",
        "        A. Fast anterograde transport driven by kinesin",
        "        B. Slow axonal transport along with the cytoskeleton",
        "        C. Diffusion through the extracellular space of the nerve",
        "        D. Fast retrograde transport driven by dynein",
        "        E. Passage through gap junctions with Schwann cells">,
    // 137
    question<'A',
        "     In a neuron stained with a basic dye such as cresyl violet, the Nissl",
        "     substance in the cell body and dendrites is made of:",
        "",
        "        A. Rough endoplasmic reticulum and free ribosomes",
        "        B. Stacked Golgi membranes",
        "        C. Bundles of neurofilaments",
        "        D. Clusters of mitochondria",
        "        E. Granules of lipofuscin pigment">,
    // 138
    question<'D',
        "     Which neurons are typically pseudounipolar?",
        "",
        "        A. Motor neurons of the ventral horn",
        "        B. Bipolar cells of the retina",
        "        C. Purkinje cells of the cerebellum",
        "        D. Sensory neurons of the dorsal root ganglia",
        "        E. Pyramidal cells of the cerebral cortex">,
    // 139
    question<'D',
        "     At a chemical synapse, what directly triggers the fusion of synaptic",
        "     vesicles with the presynaptic membrane?",
        "",
        "          A. Sodium entry through ligand-gated channels",
        "          B. Potassium leaving the terminal",
        "          C. Binding of transmitter to postsynaptic receptors",
        "          D. Calcium entry through voltage-gated calcium channels",
        "          E. Reuptake of transmitter into the terminal">,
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
        "      E. Fenestrations in the capillary endothelium">,
    // 141
    question<'E',
        "      Three weeks after the median nerve is cut at the wrist, a surgeon",
        "      explores the wound. Which statement best describes the injured nerve",
        "      and its neurons at this time?",
        "",
        "        A. The distal axon segments survive, nourished by the surrounding",
        "           Schwann cells, so the regrowing proximal axons can reconnect end",
        "           to end with them",
        "        B. The myelin has broken down, but the axons within it remain intact",
        "           until regrowing sprouts reach them",
        "        C. The Schwann cells distal to the cut have died, so regrowing axons",
        "           must advance through scar tissue alone",
        "        D. The neurons whose axons were cut have all died by now, so any",
        "           recovery can come only from sprouting of neighbouring intact",
        "           nerves",
        "        E. Axons and myelin have broken down, and Schwann cells have",
        "           multiplied into columns that guide regrowing sprouts">,
    // 142
    question<'B',
        "    Which statement about myelin-forming cells is correct?",
        "",
        "      A. Astrocytes form the myelin of spinal cord white matter",
        "      B. One oligodendrocyte can myelinate internodes on many axons, while a",
        "         Schwann cell myelinates one internode of a single axon",
        "      C. Schwann cells myelinate the optic nerve, while oligodendrocytes",
        "         myelinate the nerves of the limbs",
        "      D. Microglia wrap myelin around axons in the cerebral cortex",
        "      E. Unmyelinated peripheral axons have no contact with Schwann cells">,
};
// clang-format on

}  // namespace neurodrill::subjects
