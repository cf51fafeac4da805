#pragma once
// The hero's experience curve inside one battle: level 1 is `baseLevelExp` long and each
// next level `baseLevelExpMult` times the one before, truncated. A total of experience
// gives the level reached, the experience inside it and the size of that level.
namespace varnok {

struct ExpProgress {
  int level = 1;
  int currentExp = 0;   // experience inside the current level
  int expToNextLevel = 0;  // the size of the current level
};

class ExpCurve {
 public:
  ExpCurve(int baseLevelExp, float baseLevelExpMult) : base_(baseLevelExp), mult_(baseLevelExpMult) {}

  ExpProgress Evaluate(int totalExp) const;

  // A curve whose level size never reaches 0, so Evaluate always ends: a first level of
  // at least 1 and a growth of at least 1.
  static bool IsValid(int baseLevelExp, float baseLevelExpMult);
  // The size of the level after one of `need`, saturating at the int range.
  static int NextLevelSize(int need, float baseLevelExpMult);

 private:
  int base_;
  float mult_;
};

}  // namespace varnok
