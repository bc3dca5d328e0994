HEROES = ()
