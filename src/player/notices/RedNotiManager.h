#pragma once

#include <set>
#include <string>

/// The rules behind the red dots. Each check recounts the dots of one content from the records, and
/// is called after whatever may have changed them.
class RedNotiManager {
public:
    static RedNotiManager& Instance();

    /// Runs every check but that of the repeat quests.
    void Initialize();
    /// Forgets all that was counted, for another player's records.
    void Reset();

    void CheckCommonGrowth();
    void CheckHero();
    void CheckLevelUpArti();
    void CheckArtiSummon();
    void CheckHeroSummon();
    void CheckEquipementSummon();
    void CheckInventory();
    void CheckDungeon();
    void CheckDailyQuest();
    void CheckRepeatQuest();
    void CheckAdsBuff();
    void CheckPost();
    void CheckDailyAttendance();
    void CheckEquipWearOrLevelUp();
    void CheckHeroOrganization();
    void CheckFreeProduct();
    void CheckStageRankingReward();
    void CheckNewPickup();
    void CheckFigure();

    // For the dot on one card. These answer as of the last CheckHero or CheckLevelUpArti.
    bool CheckHeroGradeUp(const std::string& id) const { return characterGradeUpList.contains(id); }
    bool CheckHeroLevelUp(const std::string& id) const { return characterLevelUpList.contains(id); }
    bool CheckHeroBreakLevelUp(const std::string& id) const
    {
        return characterBreakLevelUpList.contains(id);
    }
    bool CheckHeroEquipWear(const std::string& id) const
    {
        return characterEquipWearList.contains(id);
    }
    int GetHeroGradeUpCount() const { return static_cast<int>(characterGradeUpList.size()); }
    bool CheckLevelUpArtiItem(const std::string& id) const { return artiList.contains(id); }
    int GetLevelUpArtiCount() const { return static_cast<int>(artiList.size()); }

private:
    std::set<std::string> characterGradeUpList;
    std::set<std::string> characterLevelUpList;
    std::set<std::string> characterBreakLevelUpList;
    std::set<std::string> characterEquipWearList;
    std::set<std::string> artiList;
};
