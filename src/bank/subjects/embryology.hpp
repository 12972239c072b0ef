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
        "     As the brain develops, the lumen of each vesicle becomes part of the",
        "     ventricular system. What does the cavity of the mesencephalon become?",
        "",
        "        A. The lateral ventricle",
        "        B. The third ventricle",
        "        C. The fourth ventricle",
        "        D. The cerebral aqueduct",
        "        E. The central canal">
        .because<"As the walls of the midbrain vesicle thicken, its lumen is "
                 "squeezed into a narrow channel, the cerebral aqueduct. The lateral "
                 "ventricles come from the telencephalon, the third from the "
                 "diencephalon and the fourth from the rhombencephalon.">(),
    // 16
    question<'C',
        "    Holoprosencephaly, linked to faulty sonic hedgehog signaling, often",
        "    comes with close-set eyes and a cleft lip. What failed in development?",
        "",
        "      A. The neurons of the forebrain did not migrate out to form its gyri",
        "      B. The optic vesicles did not grow out from the sides of the forebrain",
        "      C. The forebrain did not divide into right and left hemispheres",
        "      D. The occipital bone did not close, so brain tissue bulged out",
        "      E. The caudal neuropore did not close at the end of the fourth week">
        .because<"Sonic hedgehog from the midline tissue under the early forebrain "
                 "is needed for it to split, so when the signal fails the forebrain "
                 "stays one undivided mass, often with a single ventricle. The same "
                 "midline signal shapes the face, which is why close-set or even "
                 "fused eyes and a median cleft lip go with it.">(),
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
        "         A. Sensory neurons whose cell bodies lie in the dorsal root ganglia",
        "            of the spinal nerves",
        "         B. Postganglionic neurons of the sympathetic chain ganglia",
        "         C. Oligodendrocytes that form the myelin sheaths within the central",
        "            nervous system",
        "         D. Chromaffin cells of the adrenal medulla, which release",
        "            epinephrine into the blood",
        "         E. Melanocytes that give the skin its color, and the neurons of the",
        "            enteric plexuses that lie within the wall of the gut from the",
        "            esophagus to the anus">
        .because<"Oligodendrocytes come from the neural tube itself, like the "
                 "neurons and astrocytes of the brain and cord. The crest gives "
                 "peripheral cells instead: spinal and autonomic ganglion neurons, "
                 "Schwann cells, chromaffin cells and melanocytes.">(),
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
