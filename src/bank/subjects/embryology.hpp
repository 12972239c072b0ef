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
        "      E. Lateral plate mesoderm">,
    // 14
    question<'B',
        "   Which secondary brain vesicle gives rise to the cerebellum?",
        "",
        "          A. Myelencephalon",
        "          B. Metencephalon",
        "          C. Mesencephalon",
        "          D. Diencephalon",
        "          E. Telencephalon">,
    // 15
    question<'D',
        "     As the brain develops, the lumen of each vesicle becomes part of the",
        "     ventricular system. What does the cavity of the mesencephalon become?",
        "",
        "        A. The lateral ventricle",
        "        B. The third ventricle",
        "        C. The fourth ventricle",
        "        D. The cerebral aqueduct",
        "        E. The central canal">,
    // 16
    question<'C',
        "    Holoprosencephaly, linked to faulty sonic hedgehog signaling, often",
        "    comes with close-set eyes and a cleft lip. What failed in development?",
        "",
        "      A. The neurons of the forebrain did not migrate out to form its gyri",
        "      B. The vermis did not form between the two halves of the cerebellum",
        "      C. The forebrain did not divide into right and left hemispheres",
        "      D. The skull sutures fused too early and squeezed the forebrain",
        "      E. The caudal neuropore did not close at the end of the fourth week">,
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
        "          E. It arises when neural crest cells fail to migrate">,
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
        "            esophagus to the anus">,
    // 19
    question<'A',
        "    Failure of the rostral neuropore to close during the fourth week of",
        "    development results in which malformation?",
        "",
        "         A. Anencephaly",
        "         B. Spina bifida occulta",
        "         C. Craniosynostosis",
        "         D. Agenesis of the corpus callosum",
        "         E. Microcephaly">,
    // 20
    question<'E',
        "       A newborn with an open myelomeningocele also has the Chiari II",
        "       malformation. What does this malformation consist of?",
        "",
        "         A. A large cyst of the fourth ventricle, with the vermis missing",
        "         B. A smooth cerebral cortex that lacks its gyri and sulci",
        "         C. Low cerebellar tonsils, with the vermis and brain stem in place",
        "         D. Early fusion of the sagittal suture, giving a long, narrow skull",
        "         E. The vermis and medulla pushed down through the foramen magnum">,
};
// clang-format on

}  // namespace neurodrill::subjects
