function [x,y]=%foncnum_charger()
  try
    _dossier=get_absolute_file_path("grand.sci");
    _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
  catch
    _dossier="";
    [_u,_t,_n]=file();
    _n=_n(:)';
    for _c=_n($:-1:1)
      _p=strindex(_c,["/","\"]);
      if _p<>[] then
        [_fd,_e]=mopen(part(_c,1:max(_p))+"grand.bin","rb");
        if _e==0 then
          mclose(_fd);
          _dossier=part(_c,1:max(_p));
          break;
        end
      end
    end
  end
  _chemin=_dossier+"grand.bin";
  [_fd,_e]=mopen(_chemin,"rb");
  if _e<>0 then
    error("foncnum : données introuvables : "+_chemin);
  end
  x=mget(6,"dl",_fd);
  _marque=mget(45,"uc",_fd);
  _i=fileinfo(_chemin);
  if _i(1)<>93 | or(_marque<>[ 0 0 24 64 0 0 24 64 X X X X X X X X X X X X X X X X 103 114 97 110 100 46 115 99 105 9 0 0 0 102 111 110 99 110 117 109 49 ]) then
    mclose(_fd);
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  try
    mseek(0,_fd);
    _n=sum(mgeti(12,"uil",_fd),"native");
    _s=[_n _n];
  catch
    _s=[];
  end
  mclose(_fd);
  if or(_s<>[uint32(1075314688) uint32(1075314688)]) then
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  y=x(4:$);
  x=x(1:3);
endfunction
try
  [x,y]=%foncnum_charger();
catch
  clear %foncnum_charger;
  error(lasterror());
end
clear %foncnum_charger;
plot2d(x,y);
