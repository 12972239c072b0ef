#pragma once

#include "bank/question.hpp"

// Embryology: questions 13 to 20.
namespace neurodrill::subjects {

// clang-format off
inline constexpr QuestionRecord embryology[] = {
    // 13
    question<'C',
        "    The neural plate forms as a thickening of which embryonic tissue?",
        "",
        "      A. Endoderm lining the yolk sac",
        "      B. Paraxial mesoderm",
        "      C. Ectoderm lying over the notochord",
        "      D. The notochord itself",
        "      E. Lateral plate mesoderm">
        .because<"Signals from the notochord make the ectoderm above it thicken into "
                 "the neural plate, whose folds then close into the neural tube. The "
                 "notochord is mesoderm and stays beneath the tube; in the adult it "
                 "is left only as the center of the intervertebral discs.">(),
    // 14
    question<'B',
        "   Which secondary brain vesicle gives rise to the cerebellum?",
        "",
        "          A. Myelencephalon",
        "          B. Metencephalon",
        "          C. Mesencephalon",
        "          D. Diencephalon",
        "          E. Telencephalon">
        .because<"The rhombencephalon splits into the metencephalon, which forms the "
                 "pons and the cerebellum, and the myelencephalon, which forms the "
                 "medulla. The mesencephalon does not divide and forms no part of "
                 "the cerebellum.">(),
    // 15
    question<'D',
        "     The lateral ventricle, like the fornix along its edge, curves in a C",
        "     whose lower end lies in the temporal lobe. What gives them this shape?",
        "",
        "        A. The corpus callosum pulls them back as it grows",
        "        B. Fluid pressure in the fetal ventricles bends them",
        "        C. The skull grows faster at the back than at the front of the head",
        "        D. Each hemisphere grows in an arc around the insula",
        "        E. They follow the course of the middle cerebral artery">
        .because<"The lumen of the telencephalon becomes the lateral ventricle, and as "
                 "each hemisphere grows it swings back and then down and forward "
                 "around the insula, drawing the ventricle and the structures along "
                 "its wall with it into the temporal lobe. The corpus callosum only "
                 "bridges the hemispheres across the top, and vessels follow the "
                 "growing brain rather than shape it.">(),
    // 16
    question<'C',
        "    An infant has close-set eyes and a median cleft lip, and imaging shows a",
        "    single ventricle in a forebrain not split in two. Which process failed?",
        "",
        "      A. Closure of the neural tube at the rostral neuropore",
        "      B. Migration of young neurons out to the cortical plate",
        "      C. Signaling by sonic hedgehog from the ventral midline",
        "      D. Migration of neural crest cells into the face",
        "      E. Growth of the optic vesicles out from the forebrain">
        .because<"This is holoprosencephaly. Sonic hedgehog from the prechordal plate "
                 "and the floor of the early forebrain sets up the midline, so that "
                 "the forebrain splits into two hemispheres and the single eye field "
                 "and the midface divide; when the signal fails they stay fused, hence "
                 "one ventricle, close-set eyes and a median cleft. Neural crest cells "
                 "build much of the face, but they follow the midline signal rather "
                 "than set it.">(),
    // 17
    question<'D',
        "      Which statement about spina bifida with myelomeningocele is correct?",
        "",
        "          A. It is caused mainly by rubella in the mother, and it is most",
        "             often found in the neck",
        "          B. Its sac holds only meninges and fluid, while the spinal cord",
        "             and its roots stay within the vertebral canal",
        "          C. Strength and sensation below the lesion are usually normal, and",
        "             bladder control is seldom affected",
        "          D. Folic acid before conception lowers its risk, and it raises",
        "             alpha-fetoprotein in the mother's serum",
        "          E. It arises when neural crest cells fail to migrate">
        .because<"Folic acid taken before and early in pregnancy lowers the risk of "
                 "open neural tube defects, and an open lesion leaks "
                 "alpha-fetoprotein into the amniotic fluid and so into the mother's "
                 "blood. In a myelomeningocele the cord and roots lie in the sac, so "
                 "legs and bladder are usually affected.">(),
    // 18
    question<'C',
        "     Neural crest cells migrate widely and give rise to many cell types. All",
        "     of the following arise from the neural crest EXCEPT:",
        "",
        "         A. Sensory neurons of the dorsal root ganglia,",
        "            which carry touch and pain from the skin",
        "         B. Neurons of the sympathetic chain, which supply sweat glands",
        "         C. Oligodendrocytes of the spinal cord,",
        "            which myelinate the axons of its white matter",
        "         D. Chromaffin cells of the adrenal medulla,",
        "            which release epinephrine into the blood",
        "         E. Neurons of the enteric plexuses,",
        "            which lie within the wall of the gut",
        "            from the esophagus to the anus">
        .because<"Oligodendrocytes, like the neurons and astrocytes of the cord, arise "
                 "from the neural tube. The crest gives most peripheral neurons and glia: "
                 "dorsal root and autonomic ganglion neurons, enteric neurons and Schwann "
                 "cells, and also chromaffin cells and melanocytes.">(),
    // 19
    question<'A',
        "    Failure of the rostral neuropore to close during the fourth week of",
        "    development results in which malformation?",
        "",
        "         A. Anencephaly",
        "         B. Spina bifida occulta",
        "         C. Craniosynostosis",
        "         D. Agenesis of the corpus callosum",
        "         E. Microcephaly">
        .because<"When the rostral neuropore stays open, the forebrain is left bare to the "
                 "amniotic fluid and breaks down, and the vault of the skull never forms over "
                 "it: this is anencephaly, which the infant cannot survive. Spina bifida "
                 "occulta is instead a closed defect of the vertebral arches low in the spine.">(),
    // 20
    question<'E',
        "       A newborn with an open myelomeningocele also has the Chiari II",
        "       malformation. What does this malformation consist of?",
        "",
        "         A. A large cyst of the fourth ventricle, with the vermis missing",
        "         B. A smooth cerebral cortex that lacks its gyri and sulci",
        "         C. Only the cerebellar tonsils herniated into the cervical canal",
        "         D. Early fusion of the sagittal suture, giving a long, narrow skull",
        "         E. The vermis and medulla pushed down through the foramen magnum">
        .because<"In Chiari II the posterior fossa is too small for its contents, so "
                 "the vermis, the medulla and the fourth ventricle are pushed down "
                 "into the cervical canal, and hydrocephalus often follows. In "
                 "Chiari I only the cerebellar tonsils lie low, the spine is closed, "
                 "and it usually shows in older children or adults.">(),
};
// clang-format on

}  // namespace neurodrill::subjects
